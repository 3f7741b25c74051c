/*
 * Cuts a request head into lines and fills a RequestHead from them, stopping at the first thing it
 * refuses. The request line is read first, then the headers up to the blank line; each reader
 * returns 0 to go on or the HTTP status to answer. On a refusal the fields read so far are
 * returned as well, so they count only while the refusal is 0. The method and path are copied, so
 * the result does not depend on the caller's text.
 */
#include "server/http/RequestHead.h"

#include "server/wire/Text.h"

#include <algorithm>

namespace server::http {
namespace {

constexpr int BAD_REQUEST = 400;
constexpr int LENGTH_REQUIRED = 411;
constexpr int HEADERS_TOO_LARGE = 431;
constexpr int NOT_IMPLEMENTED = 501;
constexpr int VERSION_NOT_SUPPORTED = 505;

constexpr std::string_view LINE_END = "\r\n";

bool sameWord(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// Takes only the bytes 0x21 to 0x7e, which lets through separators such as '/' and so serves for
// the target too.
bool isToken(std::string_view text) {
    return !text.empty() && std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c >= 0x7f; });
}

/// Cuts the next line off the text; empty when no line end is left.
std::optional<std::string_view> nextLine(std::string_view& text) {
    const std::size_t end = text.find(LINE_END);
    if (end == std::string_view::npos)
        return std::nullopt;
    // A blank line gives an empty view, not nullopt, and that is how parseHead tells the end of
    // the headers.
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + LINE_END.size());
    return line;
}

/// Refuses, with its status, whatever the request line does not allow.
int readRequestLine(std::string_view line, RequestHead& head) {
    const std::size_t first = line.find(' ');
    const std::size_t last = line.rfind(' ');
    if (first == std::string_view::npos || first == last)
        return BAD_REQUEST;
    head.method = line.substr(0, first);
    // Everything between the outer spaces, so a further space lands in the target and fails
    // isToken: "GET /a b HTTP/1.1" is refused.
    const std::string_view target = line.substr(first + 1, last - first - 1);
    head.path = target.substr(0, target.find('?'));
    const std::string_view version = line.substr(last + 1);
    if (!isToken(head.method) || !isToken(target))
        return BAD_REQUEST;
    if (!version.starts_with("HTTP/1."))
        return VERSION_NOT_SUPPORTED;
    head.keepsConnection = version != "HTTP/1.0";
    return 0;
}

int readHeader(std::string_view line, RequestHead& head) {
    const std::size_t colon = line.find(':');
    // A name must be one word; a line that begins with a space would continue the last, which is no longer allowed.
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon)))
        return BAD_REQUEST;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (sameWord(name, "Content-Length")) {
        const std::optional<std::int64_t> length = parseNumber(value);
        const bool digitsOnly = std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
        // A repeated length passes only if it agrees: 5 and 5 is taken, 5 and 6 is refused, as the
        // end of the body would be in doubt. The digit check keeps a sign out, so the cast never
        // sees a negative number.
        if (!length || !digitsOnly || (head.contentLength && *head.contentLength != std::size_t(*length)))
            return BAD_REQUEST;
        head.contentLength = static_cast<std::size_t>(*length);
    } else if (sameWord(name, "Transfer-Encoding")) {
        // Refused even beside a Content-Length, the one way of marking the body's end that is read
        // here.
        return NOT_IMPLEMENTED;
    } else if (sameWord(name, "Connection")) {
        for (std::string_view options = value; !options.empty();) {
            const std::size_t comma = std::min(options.find(','), options.size());
            if (sameWord(trimmed(options.substr(0, comma)), "close"))
                head.keepsConnection = false;
            // The last option has no comma after it, so the step is capped: for "close", comma and
            // size are both 5, and 6 would run past the end.
            options.remove_prefix(std::min(comma + 1, options.size()));
        }
    } else if (sameWord(name, "Expect")) {
        if (!sameWord(value, "100-continue"))
            return BAD_REQUEST;
        head.expectsContinue = true;
    }
    return 0;
}

} // namespace

RequestHead parseHead(std::string_view text) {
    RequestHead head;
    const auto refuse = [&head](int status) {
        head.refusal = status;
        return head;
    };
    if (text.size() > MAX_HEAD_BYTES)
        return refuse(HEADERS_TOO_LARGE);
    const std::optional<std::string_view> requestLine = nextLine(text);
    if (!requestLine)
        return refuse(BAD_REQUEST);
    if (requestLine->size() > MAX_LINE_BYTES)
        return refuse(HEADERS_TOO_LARGE);
    if (const int status = readRequestLine(*requestLine, head))
        return refuse(status);

    int headers = 0;
    for (std::optional<std::string_view> line = nextLine(text); line && !line->empty(); line = nextLine(text)) {
        // The 64th header still passes and the 65th is refused.
        if (line->size() > MAX_LINE_BYTES || ++headers > MAX_HEADERS)
            return refuse(HEADERS_TOO_LARGE);
        if (const int status = readHeader(*line, head))
            return refuse(status);
    }
    // A length of 0 is enough, since the test is whether one was given.
    if (head.method == "POST" && !head.contentLength)
        return refuse(LENGTH_REQUIRED);
    return head;
}

} // namespace server::http
