/*
 * Splits a design file's bytes into fields in one pass, keeping views of the first fieldsInFile
 * fields and noting how the whole layout differs from what Save As writes. Each turn of the loop
 * skips leading blanks, reads one quoted or unquoted field and then consumes exactly one
 * separator, so an empty line yields one empty field.
 */
#include "io/design_fields.h"

namespace flange {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

} // namespace

DesignFields splitDesignFields(QByteArrayView bytes)
{
    DesignFields split;
    FieldLayout& layout = split.layout;
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    const auto skipToSeparator = [&] {
        while (pos < size && !isSeparator(bytes[pos]))
            ++pos;
    };

    while (pos < size) {
        while (pos < size && isBlank(bytes[pos]))
            ++pos;
        QByteArrayView field;
        if (pos < size && bytes[pos] == '"') {
            const qsizetype start = pos + 1;
            qsizetype close = bytes.indexOf('"', start);
            if (close < 0)
                close = size;
            field = bytes.sliced(start, close - start);
            pos = close < size ? close + 1 : size;
            const qsizetype afterQuote = pos;
            skipToSeparator();
            // Set afresh by each field, so it tells only whether the last field's quote stayed
            // open.
            layout.unclosedQuote = close == size;
            layout.textAfterQuote = layout.textAfterQuote || pos > afterQuote;
        } else {
            const qsizetype start = pos;
            skipToSeparator();
            qsizetype end = pos;
            while (end > start && isBlank(bytes[end - 1]))
                --end;
            field = bytes.sliced(start, end - start);
            layout.unclosedQuote = false;
            layout.unquotedField = true;
        }
        // Fields past fieldsInFile are counted but not kept.
        if (layout.fields < fieldsInFile)
            split.first[layout.fields] = field;
        ++layout.fields;
        // One separator: a comma, CR LF, a lone LF or a lone CR.
        const bool lineEnd = pos + 1 < size && bytes[pos] == '\r' && bytes[pos + 1] == '\n';
        // E.g. the 7th field must be followed by CR LF and the 3rd by a comma; the end of the data
        // passes after any field.
        const bool endsLine = layout.fields == fieldsInFirstRecord || layout.fields == fieldsInFile;
        const bool asSaved = pos == size || (endsLine ? lineEnd : bytes[pos] == ',');
        layout.linesAsSaved = layout.linesAsSaved && asSaved;
        if (lineEnd)
            pos += 2;
        else if (pos < size)
            ++pos;
    }
    return split;
}

} // namespace flange
