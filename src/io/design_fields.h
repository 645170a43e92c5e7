#pragma once

// The field structure of a design file, on raw bytes: where each field's text lies.
//
// Save As writes the 17 inputs in file order as two records, each a line ended by CR LF: the
// first fieldsInFirstRecord fields, then the rest, every field in double quotes and apart by
// commas.
//
// Reading takes fields separated by a comma or by a line end (CR LF, a lone LF or a lone CR)
// alike, so the lines a file's fields stand on do not matter. Blanks (space, tab) before a field
// are skipped. A field that begins with a double quote holds the bytes up to the next double
// quote, commas and line ends included; anything between that quote and the next separator is
// ignored, and a quote that is never closed runs to the end of the data. Any other field holds the
// bytes up to the next separator, with its trailing blanks dropped; its text is otherwise kept as
// it stands (a number comes back exactly as it was typed). An empty line is an empty field.
//
// Splitting the bytes before decoding them is sound for code page 932: the bytes that delimit
// fields (blank, tab, CR, LF, '"' and ',') are all below 0x40 and so never the second byte of a
// double-byte character.

#include "calc/design_inputs.h"

#include <QByteArrayView>

#include <array>
#include <cstddef>

namespace flange {

// How many fields a design file holds, and how many of them Save As writes on its first line.
inline constexpr std::size_t fieldsInFile = inputFieldsInFileOrder.size();
inline constexpr std::size_t fieldsInFirstRecord = 7;

// How the bytes are laid out as fields, against the form Save As writes.
struct FieldLayout {
    std::size_t fields = 0;      // all fields of the bytes, not only the first 17
    bool unclosedQuote = false;  // the last quoted field runs to the end of the data
    bool textAfterQuote = false; // a field has bytes between its closing quote and separator
    bool unquotedField = false;  // a field does not begin with a double quote
    bool linesAsSaved = true;    // CR LF after the fieldsInFirstRecord-th and the last field,
                                 // commas elsewhere (where the data does not end first)
};

// The bytes split into fields once: the first fieldsInFile of them as views into the bytes
// (empty views past the end of the data), and the layout of all of them.
struct DesignFields {
    std::array<QByteArrayView, fieldsInFile> first{};
    FieldLayout layout;
};

// Linear in the size of the bytes, whatever they are.
DesignFields splitDesignFields(QByteArrayView bytes);

} // namespace flange
