/*
 * Writes JSON text into one byte buffer as the caller walks its values. A stack of open objects
 * and arrays decides where commas, keys and line breaks go, and every value passes through
 * startValue. take hands the buffer over when the caller is done.
 */
#include "cli/json_text.h"

#include "cli/escaped_text.h"

namespace flange {

void JsonText::newLine()
{
    out_ += '\n';
    // Four spaces for each level: level_ plus the containers still open.
    out_.append((level_ + qsizetype(open_.size())) * 4, ' ');
}

void JsonText::startValue(std::string_view key)
{
    // A top-level value gets no comma and no key.
    if (open_.empty())
        return;
    if (open_.back().hasMembers)
        out_ += ',';
    open_.back().hasMembers = true;
    if (indented_)
        newLine();
    if (open_.back().isArray)
        return;
    // Keys are the program's own names, which need no escape.
    out_ += '"';
    out_.append(key.data(), qsizetype(key.size()));
    out_ += indented_ ? "\": " : "\":";
}

void JsonText::open(std::string_view key, char bracket, bool isArray)
{
    startValue(key);
    out_ += bracket;
    open_.push_back({isArray, false});
}

void JsonText::close(char bracket)
{
    // The container is popped before the line break, so the closing bracket sits one level out,
    // under the line that opened it. An empty indented object comes out as "{", a line break, then
    // "}".
    open_.pop_back();
    if (indented_)
        newLine();
    out_ += bracket;
}

void JsonText::beginObject(std::string_view key) { open(key, '{', false); }
void JsonText::endObject() { close('}'); }
void JsonText::beginArray(std::string_view key) { open(key, '[', true); }
void JsonText::endArray() { close(']'); }

void JsonText::numberMember(std::string_view key, std::string_view literal)
{
    startValue(key);
    // Written exactly as given, with no check that it is a valid JSON number.
    out_.append(literal.data(), qsizetype(literal.size()));
}

void JsonText::member(std::string_view key, std::string_view utf8)
{
    startValue(key);
    appendString(utf8);
}

void JsonText::member(std::string_view key, bool value)
{
    startValue(key);
    out_ += value ? "true" : "false";
}

void JsonText::appendString(std::string_view utf8)
{
    out_ += '"';
    appendEscaped(out_, utf8, Escaping::Json);
    out_ += '"';
}

QByteArray JsonText::take()
{
    // Only indented text at level 0 ends with a line break. out_ is left moved-from.
    if (indented_ && level_ == 0)
        out_ += '\n';
    return std::move(out_);
}

} // namespace flange
