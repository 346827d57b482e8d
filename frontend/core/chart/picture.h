#pragma once
// The window-free side of saving the chart as a picture file.
#include <string>

namespace fe::chart {

enum class PictureKind { Bitmap = 1, Metafile = 2, EnhancedMetafile = 3 };

// The filter of the save dialog SavePictureDialog1, its items numbered from 1.
inline constexpr const char* kSavePictureFilter =
    "Bitmaps (*.bmp)|*.bmp|Metafiles (*.wmf)|*.wmf|Enhanced Metafiles (*.emf)|*.emf";

// The kind of filter item `filterIndex` (1 to 3); any other index saves a
// bitmap, the first item.
PictureKind KindOfFilter(int filterIndex);

// The name the dialog proposes: project, source and pollutant joined by "_",
// no extension, with every character a file name cannot hold as "_"
// (FileNamePart), so that names typed with "/" or ":" propose no path.
std::string ProposedPictureName(
    const std::string& project, const std::string& source, const std::string& pollutant);

// The chosen name with the kind's extension: kept when its last four
// characters are the extension in capitals or in small letters exactly
// (".BMP" or ".bmp"), else ".BMP", ".WMF" or ".EMF" appended.
std::string PictureFileName(const std::string& chosen, PictureKind kind);

}  // namespace fe::chart
