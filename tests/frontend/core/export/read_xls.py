#!/usr/bin/env python3
# Reads a worksheet with xlrd (an independent reader) and prints every cell
# as "row<TAB>column<TAB>kind<TAB>value": kind "n" with the number in 17
# significant digits, "t" with the text (UTF-8, decoded from GBK), or the
# xlrd cell type number for anything else. The first line is "rows<TAB>cols".
import sys
import xlrd

book = xlrd.open_workbook(sys.argv[1], encoding_override='gbk')
sheet = book.sheet_by_index(0)
out = sys.stdout.buffer
out.write(('%d\t%d\n' % (sheet.nrows, sheet.ncols)).encode())
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        kind = sheet.cell_type(r, c)
        value = sheet.cell_value(r, c)
        if kind == xlrd.XL_CELL_NUMBER:
            line = '%d\t%d\tn\t%.17g' % (r, c, value)
        elif kind == xlrd.XL_CELL_TEXT:
            line = '%d\t%d\tt\t%s' % (r, c, value)
        else:
            line = '%d\t%d\t%d\t%r' % (r, c, kind, value)
        out.write(line.encode('utf-8') + b'\n')
