// Number exchange of integer edits: a value shown in decimal, and a text read as its digits'
// value or, when an int cannot hold it as a number, as kNotANumber, without the class library's
// message, so that the dialog's own range check refuses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialog_test_resources.h"
#include "host/host_test.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "runtime/number_exchange.h"

namespace {

using ::testing::IsEmpty;

class NumberDialog : public CDialog {
 public:
  void DoDataExchange(CDataExchange* dx) override { DDX_Number(dx, kNumberEdit, value); }
  int value = 0;
};

class NumberExchangeTest : public host::HostTest {
 protected:
  NumberExchangeTest() { dialog.Create(kNumbersDialog); }
  ~NumberExchangeTest() override { dialog.DestroyWindow(); }

  CString EditText() const { return platform::Ui(dialog).Item(kNumberEdit).Text(); }

  NumberDialog dialog;
};

TEST_F(NumberExchangeTest, ShowsTheValueInDecimal) {
  dialog.value = 4500;
  EXPECT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(EditText(), L"4500");
}

TEST_F(NumberExchangeTest, ReadsTheDigitsOrNotANumber) {
  struct Case {
    const wchar_t* text;
    int value;
  };
  const Case cases[] = {{L"0", 0},
                        {L"0042", 42},
                        {L"2147483647", 2147483647},
                        {L"2147483648", kNotANumber},
                        {L"99999999999999999999", kNotANumber},
                        {L"", kNotANumber},
                        {L"12a", kNotANumber},
                        {L"-5", kNotANumber}};
  for (const Case& c : cases) {
    dialog.SetDlgItemText(kNumberEdit, c.text);
    dialog.value = 7;
    EXPECT_TRUE(dialog.UpdateData(TRUE)) << CStringA(c.text).GetString();
    EXPECT_EQ(dialog.value, c.value) << CStringA(c.text).GetString();
  }
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

}  // namespace
