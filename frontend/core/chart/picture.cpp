/*
 * Turns the save dialog's filter index into a picture kind and builds the proposed and final file
 * names from plain strings.
 */
#include "chart/picture.h"

#include "platform/file_name.h"

namespace fe::chart {

PictureKind KindOfFilter(int filterIndex) {
  if (filterIndex == 2) return PictureKind::Metafile;
  if (filterIndex == 3) return PictureKind::EnhancedMetafile;
  return PictureKind::Bitmap;
}

std::string ProposedPictureName(
    const std::string& project, const std::string& source, const std::string& pollutant) {
  return FileNamePart(project + "_" + source + "_" + pollutant);
}

std::string PictureFileName(const std::string& chosen, PictureKind kind) {
  const char* upper = kind == PictureKind::Bitmap     ? ".BMP"
                      : kind == PictureKind::Metafile ? ".WMF"
                                                      : ".EMF";
  const char* lower = kind == PictureKind::Bitmap     ? ".bmp"
                      : kind == PictureKind::Metafile ? ".wmf"
                                                      : ".emf";
  // A name under four characters is compared whole and so never matches: "a" becomes "a.BMP". The
  // extension of another kind does not count either: "plot.emf" saved as a bitmap becomes
  // "plot.emf.BMP".
  const std::string tail = chosen.size() >= 4 ? chosen.substr(chosen.size() - 4) : chosen;
  if (tail == upper || tail == lower) return chosen;
  return chosen + upper;
}

}  // namespace fe::chart
