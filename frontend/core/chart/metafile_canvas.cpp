/*
 * Hands out handle-table slots, reusing the lowest freed one before growing the table.
 */
#include "chart/metafile_canvas.h"

namespace fe::chart {

int MetafileCanvas::TakeSlot() {
  for (size_t i = 0; i < Slots.size(); ++i)
    if (!Slots[i]) {
      Slots[i] = true;
      return int(i);
    }
  Slots.push_back(true);
  return int(Slots.size() - 1);
}

}  // namespace fe::chart
