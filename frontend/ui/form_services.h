#pragma once
// The services the main form uses to reach outside itself, handed to its
// constructor as one record. The program gives the real ones (main.cpp);
// tests give doubles (ScriptedDialogs, RecordingShell, RecordingClipboard,
// FixedClock, ScriptedModelRunner, MemoryRegistry). Every service must
// outlive the form.
#include <functional>
#include <memory>

#include "platform/association.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "run/model_runner.h"

namespace fe::ui {

struct FormServices {
  Dialogs& dialogs;      // message boxes and file dialogs
  Shell& shell;          // opens documents (the manual)
  Clipboard& clipboard;  // the grids' and the chart's copies
  Clock& clock;          // time stamps (the debug log)
  // Starts the model process; null while the program has no runner, in which
  // case the run buttons do nothing.
  ModelRunner* runner = nullptr;
  // Where the file-type association is kept; null: the desktop's folders of
  // the current user.
  std::function<std::unique_ptr<ClassRegistry>()> association;
};

}  // namespace fe::ui
