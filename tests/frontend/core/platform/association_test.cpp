/*
 * Drives RegisterFileType and UnregisterFileType against two stores that take the same
 * registry-style keys: an in-memory registry whose whole map can be compared, and a freedesktop
 * store that keeps its files in temporary folders. The freedesktop cases look at the text of those
 * files and, for some values, read them back through ReadDefault. What a removal takes away
 * depends on which class the extension names at that moment, so the round trips set up the binding
 * first, then register, then remove.
 */
#include "platform/association.h"

#include <gtest/gtest.h>
#include <map>

#include "platform/test_folder.h"
#include "testing/memory_registry.h"

namespace fe {
namespace {

using testing::ReadFile;
using testing::TestFolder;

const std::string kExe = "/opt/tolvan/Tolvan3Model";
const std::string kOwnCommand = "Tolvan3Model\\shell\\Open with Tolvan3Model\\command";

TEST(RegisterFileType, BindsTheExtensionWhenFreeOrOurs) {
  // An empty `before` leaves the extension unset; the second pass starts with it bound to our
  // class. Both must end with the same three values.
  for (const char* before : {"", "Tolvan3Model"}) {
    MemoryRegistry reg;
    if (*before) reg.values[".tvmd"] = before;
    RegisterFileType(reg, kExe);
    EXPECT_EQ(reg.values, (std::map<std::string, std::string>{
                              {".tvmd", "Tolvan3Model"},
                              {kOwnCommand, "\"/opt/tolvan/Tolvan3Model\" \"%1\""},
                              {"Tolvan3Model\\DefaultIcon", "/opt/tolvan/Tolvan3Model,0"},
                          }));
    // One notification covers the whole registration, though it wrote several values.
    EXPECT_EQ(reg.notified, 1);
  }
}

TEST(RegisterFileType, AnotherClassKeepsTheExtensionAndGainsOurVerb) {
  MemoryRegistry reg;
  reg.values[".tvmd"] = "OtherApp.Doc";
  RegisterFileType(reg, kExe);
  EXPECT_EQ(reg.values[".tvmd"], "OtherApp.Doc");
  // The verb goes under the class that holds the extension, so its files offer our program while
  // their default stays as it was.
  EXPECT_EQ(reg.values["OtherApp.Doc\\shell\\Open with Tolvan3Model\\command"],
      "\"/opt/tolvan/Tolvan3Model\" \"%1\"");
  EXPECT_EQ(reg.values[kOwnCommand], "\"/opt/tolvan/Tolvan3Model\" \"%1\"");
  EXPECT_EQ(reg.values["Tolvan3Model\\DefaultIcon"], "/opt/tolvan/Tolvan3Model,0");
}

TEST(UnregisterFileType, RemovesOwnBindingOrOnlyTheAddedVerb) {
  MemoryRegistry own;
  RegisterFileType(own, kExe);
  UnregisterFileType(own);
  EXPECT_EQ(
      own.values, (std::map<std::string, std::string>{{".tvmd", ""}}));  // the empty key stays

  MemoryRegistry other;
  other.values[".tvmd"] = "OtherApp.Doc";
  // The other class has a verb of its own, so a removal that cleared all of its shell keys would
  // show below.
  other.values["OtherApp.Doc\\shell\\open\\command"] = "other \"%1\"";
  RegisterFileType(other, kExe);
  UnregisterFileType(other);
  // The extension is not ours here, so our class keeps its command and icon; only the verb added
  // to the other class goes.
  EXPECT_EQ(other.values, (std::map<std::string, std::string>{
                              {".tvmd", "OtherApp.Doc"},
                              {"OtherApp.Doc\\shell\\open\\command", "other \"%1\""},
                              {kOwnCommand, "\"/opt/tolvan/Tolvan3Model\" \"%1\""},
                              {"Tolvan3Model\\DefaultIcon", "/opt/tolvan/Tolvan3Model,0"},
                          }));
  // One notification from registering and one from removing.
  EXPECT_EQ(other.notified, 2);

  MemoryRegistry none;
  // With nothing registered, removal must not leave an empty extension key behind, as it does
  // after a real unbinding.
  UnregisterFileType(none);
  EXPECT_TRUE(none.values.empty());
}

// --- the desktop's databases in a temporary data folder -----------------------

TEST(FreedesktopAssociation, WritesTheMimeTypeAndDesktopEntryAndRemovesThem) {
  // `home` receives the files; `system` is a further data folder, empty here, so no other type
  // claims the extension.
  TestFolder home, system;
  FreedesktopAssociation assoc(home.path(), {system.path()});
  // The blank in the path tells the two lines apart: Exec needs quotes around it, Icon takes it
  // bare.
  const std::string exe = "/opt/my tools/Tolvan3Model";
  RegisterFileType(assoc, exe);

  std::string xml = ReadFile(assoc.MimePackagePath());
  EXPECT_NE(xml.find("<mime-type type=\"application/x-tolvan3model\">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<glob pattern=\"*.tvmd\"/>"), std::string::npos);
  std::string desktop = ReadFile(assoc.DesktopEntryPath());
  EXPECT_NE(desktop.find("[Desktop Entry]\n"), std::string::npos);
  EXPECT_NE(desktop.find("\nExec=\"/opt/my tools/Tolvan3Model\" %f\n"), std::string::npos)
      << desktop;
  EXPECT_NE(desktop.find("\nMimeType=application/x-tolvan3model;\n"), std::string::npos) << desktop;
  EXPECT_NE(desktop.find("\nIcon=/opt/my tools/Tolvan3Model\n"), std::string::npos) << desktop;
  // Read back through the same keys the registration logic uses.
  EXPECT_EQ(assoc.ReadDefault(".tvmd"), "Tolvan3Model");
  EXPECT_EQ(assoc.ReadDefault(kOwnCommand), OpenCommand(exe));
  EXPECT_EQ(assoc.ReadDefault("Tolvan3Model\\DefaultIcon"), IconValue(exe));
  // The desktop's caches were refreshed when the tool is there.
  const bool refreshed = std::filesystem::exists("/usr/bin/update-mime-database");
  if (refreshed) {
    EXPECT_NE(ReadFile(home / "mime/globs2").find("application/x-tolvan3model:*.tvmd"),
        std::string::npos);
  }

  UnregisterFileType(assoc);
  EXPECT_FALSE(std::filesystem::exists(assoc.MimePackagePath()));
  EXPECT_FALSE(std::filesystem::exists(assoc.DesktopEntryPath()));
  EXPECT_EQ(assoc.ReadDefault(".tvmd"), "");
  // Removal has to refresh the cache too, or the glob would outlive the package it came from.
  if (refreshed) {
    EXPECT_EQ(ReadFile(home / "mime/globs2").find("tvmd"), std::string::npos);
  }
}

TEST(FreedesktopAssociation, ATypeThatAlreadyClaimsTheExtensionGetsOurProgramAsHandler) {
  TestFolder home, system;
  // A globs2 line reads weight:type:pattern. The comment and the *.txt line must be passed over,
  // so that .tvmd yields text/x-other.
  testing::WriteFile(
      system / "mime/globs2", "# comment\n50:text/x-other:*.tvmd\n50:text/plain:*.txt\n");
  FreedesktopAssociation assoc(home.path(), {system.path()});
  EXPECT_EQ(assoc.ReadDefault(".tvmd"), "text/x-other");
  RegisterFileType(assoc, "/opt/t/Tolvan3Model");
  // The extension already has a type, so no package of ours is written; the desktop entry lists
  // that type after our own instead.
  EXPECT_FALSE(std::filesystem::exists(assoc.MimePackagePath()));
  std::string desktop = ReadFile(assoc.DesktopEntryPath());
  EXPECT_NE(
      desktop.find("\nMimeType=application/x-tolvan3model;text/x-other;\n"), std::string::npos)
      << desktop;

  UnregisterFileType(assoc);
  // Only our verb on the other type goes; our own class stays with its
  // command and icon.
  desktop = ReadFile(assoc.DesktopEntryPath());
  // The line break right after the first semicolon is what proves that text/x-other has left the
  // list.
  EXPECT_NE(desktop.find("\nMimeType=application/x-tolvan3model;\n"), std::string::npos) << desktop;
}

TEST(FreedesktopAssociation, AnEntryRewrittenKeepsItsEscapedValuesOnTheirLines) {
  TestFolder home;
  FreedesktopAssociation assoc(home.path(), {});
  // In the file these are two-character escapes, a backslash and a letter, not real line breaks.
  // Deleting one verb rewrites the whole entry, so Exec and Icon pass through reading and writing;
  // an escape decoded but not encoded again would split its line.
  testing::WriteFile(assoc.DesktopEntryPath(),
      "[Desktop Entry]\nExec=/opt/a\\nb\\tc\\rd\\\\e %f\nIcon=/opt/i\\nj\n"
      "MimeType=application/x-tolvan3model;text/x-other;\n");
  assoc.DeleteKey(std::string("text/x-other") + kOpenVerbKey);
  const std::string desktop = ReadFile(assoc.DesktopEntryPath());
  EXPECT_NE(desktop.find("\nExec=/opt/a\\nb\\tc\\rd\\\\e %f\n"), std::string::npos) << desktop;
  EXPECT_NE(desktop.find("\nIcon=/opt/i\\nj\n"), std::string::npos) << desktop;
  EXPECT_NE(desktop.find("\nMimeType=application/x-tolvan3model;\n"), std::string::npos) << desktop;
}

// A line break in a value stays inside the value: the entry keeps one Icon
// line, and the value reads back as written.
TEST(FreedesktopAssociation, LineBreaksInAValueAreEscaped) {
  TestFolder home;
  FreedesktopAssociation assoc(home.path(), {});
  RegisterFileType(assoc, "/opt/t/Tolvan3Model");
  // A real line break and a tab, with a second half that looks like an Icon line of its own. The
  // file gets both as escapes and leaves out the ",0", and ReadDefault must give all of it back.
  const std::string icon = "/opt/t/icon\nIcon=/tmp/other\t,0";
  assoc.WriteDefault(kIconKey, icon);
  const std::string desktop = ReadFile(assoc.DesktopEntryPath());
  EXPECT_NE(desktop.find("\nIcon=/opt/t/icon\\nIcon=/tmp/other\\t\n"), std::string::npos)
      << desktop;
  EXPECT_EQ(desktop.find("\nIcon=/tmp/other"), std::string::npos) << desktop;
  EXPECT_EQ(assoc.ReadDefault(kIconKey), icon);
}

TEST(DesktopExecFor, QuotesAndEscapesThePath) {
  EXPECT_EQ(DesktopExecFor("/a b/T"), "\"/a b/T\" %f");
  // Inside the quotes a backslash goes before the quote, the dollar sign, the backquote and the
  // backslash itself. The percent sign is doubled instead, since a single one starts a field code
  // such as %f.
  EXPECT_EQ(DesktopExecFor("/a\"$`\\%/T"), "\"/a\\\"\\$\\`\\\\%%/T\" %f");
  // A line break in the program's path is refused, unlike one in the icon value, which is escaped.
  EXPECT_THROW(DesktopExecFor("/a\nb"), AssociationError);
}

TEST(FreedesktopAssociation, AValueThatCannotBeWrittenRaisesAnErrorAndKeepsWhatWasWritten) {
  TestFolder home;
  // A plain file in the folder's place stops the desktop entry but not the MIME package, so
  // registration fails halfway.
  testing::WriteFile(home / "applications", "a file where the folder of desktop entries belongs");
  FreedesktopAssociation assoc(home.path(), {});
  EXPECT_THROW(RegisterFileType(assoc, "/opt/t/Tolvan3Model"), AssociationError);
  EXPECT_TRUE(std::filesystem::exists(assoc.MimePackagePath()));  // written before the failure
}

}  // namespace
}  // namespace fe
