/*
 * Turns host requests, message box icons and button ids into the wording of the transcript.
 * DescribeRequest joins the action and item name with what Sent and Answer make of the two byte
 * blocks. Both go from the most specific reading to the least: a number, a text, for sent data
 * also a list or 16-bit words, and at last a bare byte count.
 */
#include "transcript.h"

#include <cstdio>

#include "platform/msgbox.h"

namespace vekhost {
namespace {

struct Button {
  int id;
  const char* name;
};
// Read in both directions, by ButtonName and ButtonByName, so a name accepted in a scenario is
// also the one printed.
constexpr Button kButtons[] = {{IDOK, "OK"},       {IDCANCEL, "CANCEL"}, {IDABORT, "ABORT"}, {IDRETRY, "RETRY"},
                               {IDIGNORE, "IGNORE"}, {IDYES, "YES"},       {IDNO, "NO"}};

// A text block: printable bytes ended by its NUL.
bool IsText(const std::vector<std::uint8_t>& bytes) {
  // The bytes are unsigned, so those from 0x80 up pass as letters of a code page. A tab or an
  // inner NUL makes the block no text; a single NUL is an empty text.
  if (bytes.empty() || bytes.back() != 0) return false;
  for (std::size_t k = 0; k + 1 < bytes.size(); ++k)
    if (bytes[k] < 0x20 && bytes[k] != '\n') return false;
  return true;
}

// Call only after IsText: the block must hold at least its NUL, which is left off.
std::string Quoted(const std::vector<std::uint8_t>& bytes) {
  return "\"" + std::string(bytes.begin(), bytes.end() - 1) + "\"";
}

std::string Sent(const host::Request& r) {
  if (r.sent.empty()) return "";
  // A size of -1 marks an int. It is tested before the text check, which could take the bytes of a
  // number for characters.
  if (r.sentSize == -1) return " <- " + std::to_string(r.SentInt());
  if (IsText(r.sent)) return " <- " + Quoted(r.sent);
  if (r.code == SetDataTitles || r.code == SetDataHelp) {
    std::string out = " <- list:";
    for (const std::string& text : r.SentList()) out += " \"" + text + "\"";
    return out;
  }
  // An odd number of bytes cannot be whole 16-bit words and falls through to the byte count.
  if (r.code == WriteData && r.sent.size() % 2 == 0) {
    std::vector<std::uint16_t> words = r.SentWords();
    std::string out = " <- " + std::to_string(words.size()) + " words:";
    for (std::uint16_t word : words) out += " " + std::to_string(word);
    return out;
  }
  return " <- " + std::to_string(r.sent.size()) + " bytes";
}

std::string Answer(const host::Request& r) {
  // A nonzero result hides the reply, even if one is present.
  if (r.result != 0) return " -> failed (" + std::to_string(r.result) + ")";
  if (r.reply.empty()) return "";
  if (r.replySize == -1) return " -> " + std::to_string(r.ReplyInt());
  if (IsText(r.reply)) return " -> " + Quoted(r.reply);
  return " -> " + std::to_string(r.reply.size()) + " bytes";
}

}  // namespace

// A text without line breaks, even an empty one, prints one line; "a\n" prints two, the second
// with only the indent.
void PrintIndented(const std::string& text, const char* indent) {
  std::size_t start = 0;
  for (std::size_t end = text.find('\n');; end = text.find('\n', start)) {
    std::printf("%s%s\n", indent, text.substr(start, end == std::string::npos ? end : end - start).c_str());
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

const char* IconName(unsigned type) {
  // The same value also carries the button set and the default button, so the icon bits are masked
  // out first.
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return "error";
    case MB_ICONQUESTION: return "question";
    case MB_ICONWARNING: return "warning";
    case MB_ICONINFORMATION: return "information";
    default: return "no icon";
  }
}

const char* ButtonName(int button) {
  for (const Button& b : kButtons)
    if (b.id == button) return b.name;
  return "?";
}

int ButtonByName(const std::string& name) {
  for (const Button& b : kButtons)
    if (name == b.name) return b.id;
  return 0;
}

std::string DescribeRequest(const host::Request& r) {
  return std::string(host::HostActionName(r.code)) + " \"" + r.name + "\"" + Sent(r) + Answer(r);
}

}  // namespace vekhost
