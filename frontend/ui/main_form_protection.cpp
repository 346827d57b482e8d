// The two protection distance pages: the atmospheric protection distances
// with their notes, and the health protection distances with the class of
// the plant's sources. Built here; the protection runs fill them.
#include "main_form.h"
#include "main_form_parts.h"

namespace fe::ui {

using namespace parts;

void MainForm::BuildProtectionPage(QWidget* protection) {
  RzGroupBox17 = Box("RzGroupBox17", "大气环境防护距离计算结果", protection, 4, 4, 584, 360);
  StringGrid7 = new StringGrid("StringGrid7", 2, 2, RzGroupBox17);
  StringGrid7->setGeometry(8, 22, 557, 330);
  RzMemo3 = new Memo("RzMemo3", protection);
  RzMemo3->setGeometry(596, 4, 180, 80);
  RzMemo3->setReadOnly(true);
  RzMemo4 = new Memo("RzMemo4", protection);
  RzMemo4->setGeometry(596, 90, 180, 290);
  RzMemo4->setReadOnly(true);
  RzMemo4->SetLines({"1、计算选项： ", "城市选项。", "测风高度=10m。", "气象筛选=自动筛选，", "考虑所有气象组合。",
                     "\t", "2、计算点", "为离源中心10m到5000m，", "在100m内间隔采用10m，", "100m以上采用50m。计算",
                     "点相对源基底高均为0。", "如果上述计算点都未超", "标，但最大落地浓度点", "超标，则防护距离取超",
                     "标点外延的邻近计算点。"});
}

void MainForm::BuildHealthPage(QWidget* health) {
  RzRadioGroup3 = new RadioGroup(
      "RzRadioGroup3", "工业企业大气污染源构成",
      {"Ⅰ类: 与无组织排放源共存的排放同种有害气体的排气筒的排放量, 大于标准规定的允许排放量的三分之一者",
       "Ⅱ类: 与无组织排放源共存的排放同种有害气体的排气筒的排放量, 小于标准规定的允许排放量的三分之一, "
       "或无排气筒, 但按急性反应确定者 ",
       "Ⅲ类: 无排放同种有害物质的排气筒与无组织排放源共存, 且无组织排放的有害物质的容许浓度是按慢性反应指标确定者"},
      health);
  RzRadioGroup3->setGeometry(4, 4, 772, 130);
  RzRadioGroup3->SetItemIndex(2);
  RzGroupBox20 = Box("RzGroupBox20", "卫生防护距离计算结果描述", health, 4, 138, 772, 241);
  StringGrid8 = new StringGrid("StringGrid8", 10, 2, RzGroupBox20);
  StringGrid8->setGeometry(8, 22, 756, 210);
}

// The header row of the health protection table and the number of its first row.
void MainForm::ShowHealthHeader() {
  const char* healthHeader[] = {"序号", "污染源", "污染源类型", "污染物", "参数A", "参数B", "参数C", "参数D",
                                "卫生防护距离计算值(m)", "卫生防护距离(m)"};
  for (int c = 0; c < 10; ++c) StringGrid8->SetCell(c, 0, healthHeader[c]);
  StringGrid8->SetCell(0, 1, "1");
}

// Each line uses the sizes set by the lines before it.
void MainForm::ResizeProtectionPages() {
  RzGroupBox17->resize(RzPageControl1->width() - 200, RzPageControl1->height() - 50);
  StringGrid7->resize(RzGroupBox17->width() - 27, RzGroupBox17->height() - 30);
  RzGroupBox20->resize(RzGroupBox20->width(), RzPageControl1->height() - 169);
  StringGrid8->resize(StringGrid8->width(), RzGroupBox20->height() - 31);
}

}  // namespace fe::ui
