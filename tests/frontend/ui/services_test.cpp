// The services handed to the form: the debug log takes its time from the
// given clock, and the Qt clipboard puts plain text and every format given.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "form_fixture.h"
#include "qt_clipboard.h"

namespace fe::testing {
namespace {

// The local time zone set to UTC while it lives.
class UtcZone {
 public:
  UtcZone() {
    if (const char* tz = std::getenv("TZ")) before_ = tz, had_ = true;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  ~UtcZone() {
    if (had_) ::setenv("TZ", before_.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::string before_;
  bool had_ = false;
};

using FormServicesTest = FormTest;

TEST_F(FormServicesTest, TheDebugLogIsStampedByTheFormsClock) {
  UtcZone utc;
  Start({"没有的.tvmd"});
  std::ifstream in(ExeDir() + "debug.log", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // The fixture's clock stands at 2011-01-24 09:05:03.007 UTC.
  EXPECT_EQ(bytes.str().substr(0, 40), "11-01-24  09:05:03:007 Initialize Over\r\n");
  EXPECT_NE(bytes.str().find("\r\n11-01-24  09:05:03:007 ParamStr(0)="), std::string::npos);
}

TEST(QtClipboard, PutsTextAndEveryFormat) {
  ui::QtClipboard clipboard;
  clipboard.SetText("浓度\t0.5");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("浓度\t0.5"));
  const std::string bytes("\x01\x00\xff", 3);
  clipboard.SetFormats({{"image/png", "png bytes"}, {"image/x-emf", bytes}});
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->data("image/png").toStdString(), "png bytes");
  EXPECT_EQ(data->data("image/x-emf").toStdString(), bytes);
  EXPECT_FALSE(data->hasText()) << "the formats replace the text";
}

}  // namespace
}  // namespace fe::testing
