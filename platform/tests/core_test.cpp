// The platform stand-in's strings, code page, modules and message boxes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/afx.h"
#include "platform/module_entry.h"

namespace {

// Id 100 holds the placeholder twice, so a substitution that stopped after the first one would
// show. Id 999, asked for further down, is absent on purpose.
const platform::StringTable kStrings = {{100, L"Gear %1 of %1"}, {101, L"fifth"}};
// Holds the address of kStrings, so the table has to stay alive as long as the resources do. Both
// are file-scope constants, initialised in the order they are written.
const platform::ModuleResources kResources{{&kStrings}, {}, nullptr};
platform::ResourceEntry resources(kResources);

TEST(CodePage, ConvertsWindows1252AndReplacesTheRest) {
  // The euro sign is byte 0x80 in Windows-1252 and the trademark sign 0x99. Omega and the Chinese
  // character have no byte there, so each becomes one question mark.
  EXPECT_EQ(platform::WideToAnsi(L"caf\u00E9 \u20AC \u2122 \u03A9 \u4E2D"), "caf\xE9 \x80 \x99 ? ?");
  // Windows-1252 assigns no character to 0x81. It maps to the control character of the same value,
  // which lets the round trip below hold for every byte.
  EXPECT_EQ(platform::AnsiToWide("caf\xE9 \x80 \x9F \x81"), L"caf\u00E9 \u20AC \u0178 \u0081");
  for (int b = 0; b < 256; ++b) {
    // Built with an explicit length, so that byte 0 gives a string of one NUL and not an empty
    // one.
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(platform::WideToAnsi(platform::AnsiToWide(one)), one) << b;
  }
}

TEST(Strings, FormatFollowsTheCLibrary) {
  CString wide;
  wide.Format(L"%ls = %04X (%d)", L"gear", 0x2A, -3);
  EXPECT_EQ(wide, CString(L"gear = 002A (-3)"));
  CStringA narrow;
  narrow.Format("%s|%5.1f", "x", 2.25);
  // 2.25 is exact in binary and lies halfway between 2.2 and 2.3. The expected text rounds to the
  // even digit, and width 5 adds two blanks in front.
  EXPECT_EQ(narrow, "x|  2.2");
  CString longText;
  // The temporary wide string lives until the end of the statement, so its pointer stays valid
  // during the call. The length would expose a result cut at a small fixed buffer.
  longText.Format(L"%ls", std::wstring(5000, L'a').c_str());
  EXPECT_EQ(longText.GetLength(), 5000);
}

TEST(Strings, SubstitutesEveryPercent1) {
  CString out;
  AfxFormatString1(out, 100, L"3");
  EXPECT_EQ(out, CString(L"Gear 3 of 3"));
  // Only the pair "%1" is replaced; the percent sign after it is plain text and stays.
  EXPECT_EQ(FormatPercent1(L"%1%", L"50"), CString(L"50%"));
  CString loaded;
  EXPECT_TRUE(loaded.LoadString(101));
  EXPECT_EQ(loaded, CString(L"fifth"));
  // A failed load also clears the string: "fifth" from the load before must not remain.
  EXPECT_FALSE(loaded.LoadString(999));
  EXPECT_TRUE(loaded.IsEmpty());
}

TEST(Strings, TrimTakesBlanksFromBothEndsOrOnlyTheLeft) {
  CStringA both(" \t 12.5 \n");
  // Tabs and line ends count as blanks, and both ends are cut. TrimLeft below keeps the blank at
  // the end.
  EXPECT_EQ(both.Trim(), "12.5");
  CStringA left("   -0.95 ");
  EXPECT_EQ(left.TrimLeft(), "-0.95 ");
  CStringA blank("  ");
  EXPECT_EQ(blank.TrimLeft(), "");
}

TEST(Strings, ConvertBetweenWidthsWithTheCodePage) {
  CStringA narrow(CString(L"d\u00E9j\u00E0 \u03A9"));
  EXPECT_EQ(narrow, "d\xE9j\xE0 ?");
  CString wide(CStringA("\xE9t\xE9"));
  EXPECT_EQ(wide, CString(L"\u00E9t\u00E9"));
}

TEST(Strings, ReadsIntegersAsTheShellDoes) {
  struct Case {
    const wchar_t* text;
    DWORD flags;
    BOOL ok;
    int value;
  };
  // Reading stops at the first character that does not fit: "12AB" gives 12, and "0x10" without
  // the hex flag gives the 0 before the x. "0xFFFFFFFF" fills all 32 bits, which is -1 as an int.
  // "0xg" still succeeds with 0, while text without a leading number fails.
  const Case cases[] = {
      {L"12AB", STIF_SUPPORT_HEX, TRUE, 12},      {L"0x10", STIF_SUPPORT_HEX, TRUE, 16},
      {L"0X1f|", STIF_SUPPORT_HEX, TRUE, 31},     {L"0x10", STIF_DEFAULT, TRUE, 0},
      {L"-42", STIF_DEFAULT, TRUE, -42},          {L"  7", STIF_DEFAULT, TRUE, 7},
      {L"ABC", STIF_SUPPORT_HEX, FALSE, 0},       {L"", STIF_DEFAULT, FALSE, 0},
      {L"0xFFFFFFFF", STIF_SUPPORT_HEX, TRUE, -1}, {L"0xg", STIF_SUPPORT_HEX, TRUE, 0}};
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(StrToIntExW(c.text, c.flags, &value), c.ok) << platform::WideToAnsi(c.text);
    // The value is compared on success only, so the zeros in the failing rows promise nothing
    // about the output.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << platform::WideToAnsi(c.text);
    }
  }
}

TEST(Locale, AbbreviatedLanguageNamesHaveThreeLettersAndTheNul) {
  wchar_t name[4] = {};
  // The returned count includes the terminating NUL: three letters and the NUL make 4. That is why
  // a buffer of 3 gets 0 further down.
  EXPECT_EQ(GetLocaleInfoW(1036, LOCALE_SABBREVLANGNAME, name, 4), 4);
  EXPECT_STREQ(name, L"FRA");
  EXPECT_EQ(GetLocaleInfoW(1033, LOCALE_SABBREVLANGNAME, name, 4), 4);
  EXPECT_STREQ(name, L"ENU");
  EXPECT_EQ(GetLocaleInfoW(1031, LOCALE_SABBREVLANGNAME, name, 4), 4);
  EXPECT_STREQ(name, L"DEU");
  EXPECT_EQ(GetLocaleInfoW(1036, LOCALE_SABBREVLANGNAME, name, 3), 0) << "too small a buffer";
  EXPECT_EQ(GetLocaleInfoW(9999, LOCALE_SABBREVLANGNAME, name, 4), 0);
}

TEST(Modules, TheMainProgramHasItsFileAndTheModuleStateItsName) {
  wchar_t path[4096];
  DWORD n = GetModuleFileNameW(GetModuleHandleW(nullptr), path, 4096);
  // The length leaves out the NUL, so zero can only mean failure, and the path is built from
  // exactly n characters below.
  ASSERT_GT(n, 0u);
  EXPECT_THAT(platform::WideToAnsi(std::wstring(path, n)), ::testing::EndsWith("/platform_core_tests"));
  EXPECT_STREQ(AfxGetAppName(), L"platform_core_tests");
  EXPECT_EQ(GetProcAddress(GetModuleHandleW(nullptr), "NO_SUCH_EXPORT"), nullptr);
  EXPECT_EQ(AfxLoadLibrary(L"/nonexistent/NoneFRA.so"), nullptr);
}

TEST(Modules, AManagedStateLastsForItsScope) {
  AFX_MODULE_STATE* outer = AfxGetModuleState();
  // It has the same module handle as the main program, but is an object of its own, so comparing
  // addresses tells which state is current.
  AFX_MODULE_STATE other(GetModuleHandleW(nullptr));
  {
    AFX_MANAGE_STATE(&other);
    EXPECT_EQ(AfxGetModuleState(), &other);
  }
  EXPECT_EQ(AfxGetModuleState(), outer);
}

TEST(MessageBoxes, WithoutADriverTheDefaultButtonAnswersAndTheBoxIsWritten) {
  ::testing::internal::CaptureStderr();
  // The second button of a Yes/No box is No, so MB_DEFBUTTON2 makes IDNO the answer.
  EXPECT_EQ(AfxMessageBox(L"Reset now ?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
  // With a null caption the box is written under the title "Error".
  EXPECT_EQ(MessageBoxW(nullptr, L"Done", nullptr, MB_OK), IDOK);
  std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(written, ::testing::HasSubstr("platform_core_tests: Reset now ?"));
  EXPECT_THAT(written, ::testing::HasSubstr("Error: Done"));
}

TEST(MessageBoxes, ButtonsAndDefaultsByType) {
  using platform::MessageBoxButtons;
  using platform::MessageBoxDefaultButton;
  EXPECT_EQ(MessageBoxButtons(MB_OK), std::vector<int>{IDOK});
  EXPECT_EQ(MessageBoxButtons(MB_YESNOCANCEL), (std::vector<int>{IDYES, IDNO, IDCANCEL}));
  EXPECT_EQ(MessageBoxDefaultButton(MB_OKCANCEL), IDOK);
  EXPECT_EQ(MessageBoxDefaultButton(MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
  EXPECT_EQ(MessageBoxDefaultButton(MB_OK | MB_DEFBUTTON3), IDOK) << "no third button";
}

}  // namespace
