/*
 * Builds the hints that reading a design file adds. unreadableFields gathers the fields that
 * decoding left empty into one hint. fileForm compares the bytes and the split's layout with what
 * Save As writes and gathers every departure into a second hint. readingHints keeps whichever of
 * the two are present.
 */
#include "io/reading_hints.h"

#include "calc/hint_text.h"

namespace flange {

namespace {

// The separator goes only between parts: {"a", "b"} joined with "、" gives "a、b", and an empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : std::string(separator)) + part;
    return text;
}

std::optional<Hint> unreadableFields(const std::array<bool, fieldsInFile>& unreadable)
{
    Hint hint{HintKind::UnreadableField, {}, {}, {}};
    std::vector<std::string> names;
    for (std::size_t i = 0; i < fieldsInFile; ++i) {
        if (unreadable[i]) {
            hint.fields.push_back(inputFieldsInFileOrder[i]);
            names.push_back("「" + hint_text::nameOf(inputFieldsInFileOrder[i]) + "」");
        }
    }
    // When no field is flagged there is no hint. Otherwise the fields and their quoted names
    // follow file order.
    if (names.empty())
        return std::nullopt;
    hint.message = "Shift_JIS（コードページ932）として読めない項目を空欄として読みました: "
                   + joined(names, "、") + "。保存すると空欄のまま書き込まれます。";
    return hint;
}

std::optional<Hint> fileForm(QByteArrayView bytes, const FieldLayout& layout)
{
    const std::string all = std::to_string(fieldsInFile);
    std::vector<std::string> departures;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        departures.push_back("先頭にバイト順マーク（BOM）があります");
    if (layout.unclosedQuote)
        departures.push_back("最後の項目の引用符が閉じていません（途中で切れたファイルかもしれま"
                             "せん）");
    // A count other than the format's is told with both counts; a file of 16 fields gives
    // "項目が16個あります（保存形式は17個）".
    if (layout.fields != fieldsInFile)
        departures.push_back("項目が" + std::to_string(layout.fields) + "個あります（保存形式は"
                             + all + "個）");
    if (layout.textAfterQuote)
        departures.push_back("引用符のあとに余分な文字があります");
    if (layout.unquotedField)
        departures.push_back("引用符で囲まれていない項目があります");
    // Lines split otherwise are told only where the count is right; a missing or extra field
    // moves every line end anyway.
    if (!layout.linesAsSaved && layout.fields == fieldsInFile)
        departures.push_back("行の分け方が保存形式（1行目に" + std::to_string(fieldsInFirstRecord)
                             + "項目、2行目に" + std::to_string(fieldsInFile - fieldsInFirstRecord)
                             + "項目）と異なります");
    // When the last quote never closes, the missing CR LF at the end is not told a second time,
    // since the unclosed-quote departure already covers the cut end.
    if (!layout.unclosedQuote && !bytes.endsWith("\r\n"))
        departures.push_back("最後が改行（CR LF）で終わっていません");
    if (departures.empty())
        return std::nullopt;
    return Hint{.kind = HintKind::FileForm,
                .fields = {},
                .message = "ファイルの形が保存形式と異なります: " + joined(departures, "、"),
                .chart = std::nullopt};
}

} // namespace

std::vector<Hint> readingHints(QByteArrayView bytes, const DesignFields& fields,
                               const std::array<bool, fieldsInFile>& unreadable)
{
    std::vector<Hint> hints;
    // The order is fixed here: the unreadable-field hint always comes before the file-form hint.
    for (auto hint : {unreadableFields(unreadable), fileForm(bytes, fields.layout)}) {
        if (hint)
            hints.push_back(std::move(*hint));
    }
    return hints;
}

} // namespace flange
