/*
 * Turns one design's walk into the checker's outputs: a plain report for people, a JSON object (or
 * a JSON error object in its place) and a CSV header with a matching row. The plain report lists
 * the input fields, the result fields and the four judgements under bracketed headings, then the
 * hints, a one-line conclusion and, when given, the suggestions. Field and judgement texts go
 * through appendWithVisibleControls, so no control character in a design reaches the terminal. The
 * JSON report writes its members in name order through JsonText, using tables sorted once on the
 * first call. csvColumns and csvCells must list the same columns in the same order.
 */
#include "cli/walk_report.h"

#include "calc/field_catalog.h"
#include "cli/hint_report.h"
#include "cli/json_text.h"
#include "cli/shown_text.h"
#include "cli/suggestion_report.h"
#include "flow/step_texts.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace flange {

namespace {

// The section heading each judgement stands under, in the order of judgementInfos().
constexpr std::array<std::string_view, 4> judgementHeadings{
    sectionHeading(Step::A), sectionHeading(Step::BThickness), sectionHeading(Step::C),
    sectionHeading(Step::D)};

// Where the walk ended and how; with hints, how many, since they never change a judgement and a
// reader who stops at the conclusion should still know to look at them.
QString conclusion(const WalkResult& walk, std::size_t hintCount)
{
    // The heading of the step the walk stopped at, which every conclusion names.
    const QString where = QString::fromStdString(stepHeading(walk.step));
    // Empty without hints, so nothing follows the heading; with three hints this reads "、注意 3 件".
    const QString notes =
        hintCount == 0 ? QString() : QStringLiteral("、注意 %1 件").arg(hintCount);
    switch (walk.status) {
    case WalkStatus::Ok:
        return QStringLiteral("ＯＫ（%1まで計算し、すべての判定がＯＫです%2）").arg(where, notes);
    case WalkStatus::Ng:
        // NG at step D means the walk reached the last step and a judgement failed; NG at any
        // earlier step means the walk could not go on from there.
        if (walk.step == Step::D)
            return QStringLiteral("ＮＧ（%1まで計算し、ＮＧの判定があります%2）").arg(where, notes);
        return QStringLiteral("ＮＧ（%1で先へ進めません%2）").arg(where, notes);
    case WalkStatus::MissingInput:
        return QString::fromUtf8(missingInputText) + QStringLiteral("（%1%2）").arg(where, notes);
    }
    // Reached only for a status outside the enumeration; the conclusion line is then left empty.
    return {};
}

// A view over the same characters, so a std::string_view can be appended to a QByteArray without
// building a std::string first.
QByteArrayView bytes(std::string_view s) { return QByteArrayView(s.data(), qsizetype(s.size())); }

// One line per field, "  caption: value unit". The unit is added only after a non-empty value, so
// an empty field does not show a lone unit. The caption is the program's own text and is written
// as is; only the value is escaped.
void appendFieldLines(QByteArray& out, const DesignRecord& record,
                      std::span<const FieldInfo> fields)
{
    for (const FieldInfo& info : fields) {
        // Each FieldInfo holds a pointer to the DesignRecord member with its text.
        const std::string& value = record.*info.field;
        out += "  ";
        out += bytes(info.caption);
        out += ": ";
        appendWithVisibleControls(out, value);
        if (!value.empty() && !info.unit.empty()) {
            out += ' ';
            out += bytes(info.unit);
        }
        out += '\n';
    }
}

} // namespace

// Fixed ASCII names for the JSON and CSV output; empty for a step outside the enumeration.
std::string_view stepName(Step step)
{
    switch (step) {
    case Step::A: return "A";
    case Step::BShape: return "B-shape";
    case Step::BThickness: return "B-thickness";
    case Step::C: return "C";
    case Step::D: return "D";
    }
    return {};
}

std::string_view statusName(WalkStatus status)
{
    switch (status) {
    case WalkStatus::Ok: return "ok";
    case WalkStatus::Ng: return "ng";
    case WalkStatus::MissingInput: return "missing-input";
    }
    return {};
}

QByteArray plainReport(const QString& file, const WalkResult& walk, const std::vector<Hint>& hints,
                       const std::vector<Suggestion>* suggestions)
{
    QByteArray out;
    out.reserve(2048);
    // The file name is written as it is passed; nothing here escapes it.
    out += "［ファイル］ " + file.toUtf8() + "\n［入力］\n";
    appendFieldLines(out, walk.record, inputFieldInfos());
    out += "［結果］\n";
    appendFieldLines(out, walk.record, resultFieldInfos());
    out += "［判定］\n";
    const auto judgements = judgementInfos();
    // judgementHeadings has four entries in the order of judgementInfos(), so index i picks the
    // heading that belongs to the same judgement.
    for (std::size_t i = 0; i < judgements.size(); ++i) {
        const JudgementLabel& judgement = walk.record.*judgements[i].field;
        out += "  ";
        out += bytes(judgementHeadings[i]);
        out += ": ";
        // A judgement that is not to be shown is marked "（表示なし）" instead of giving its text.
        if (judgement.shown)
            appendWithVisibleControls(out, judgement.text);
        else
            out += "（表示なし）";
        out += '\n';
    }
    appendPlainHints(out, hints);
    out += "［結論］ " + conclusion(walk, hints.size()).toUtf8() + '\n';
    // A null pointer leaves the suggestions out altogether.
    if (suggestions)
        appendPlainSuggestions(out, *suggestions, walk.record);
    return out;
}

QByteArray jsonReport(const QString& file, const WalkResult& walk, const std::vector<Hint>& hints,
                      JsonLayout layout, const std::vector<Suggestion>* suggestions)
{
    // Members in the order of their names, as QJsonObject keeps them.
    static const std::vector<const FieldInfo*> fieldsByName = [] {
        std::vector<const FieldInfo*> all;
        // Inputs and results are merged and sorted as one list, so they share one "fields" object.
        for (const auto infos : {inputFieldInfos(), resultFieldInfos()})
            for (const FieldInfo& info : infos)
                all.push_back(&info);
        std::ranges::sort(all, {}, &FieldInfo::name);
        return all;
    }();
    static const std::vector<const JudgementInfo*> judgementsByName = [] {
        std::vector<const JudgementInfo*> all;
        for (const JudgementInfo& info : judgementInfos())
            all.push_back(&info);
        std::ranges::sort(all, {}, &JudgementInfo::name);
        return all;
    }();

    // `layout.level` lets the object stand inside an array when several files are written as one
    // document.
    JsonText json(layout.indented, layout.level);
    json.beginObject();
    // The top-level members are likewise written in name order by hand: a new member must go where
    // its name sorts.
    json.beginObject("fields");
    for (const FieldInfo* info : fieldsByName)
        json.member(info->name, walk.record.*info->field);
    json.endObject();
    json.member("file", file.toStdString());
    writeJsonHints(json, hints);
    json.member("status", statusName(walk.status));
    json.member("step", stepName(walk.step));
    if (suggestions)
        writeJsonSuggestions(json, *suggestions, walk.record);
    json.beginObject("verdicts");
    for (const JudgementInfo* info : judgementsByName) {
        const JudgementLabel& judgement = walk.record.*info->field;
        // One object per judgement, keyed by its name, with "shown" before "text" in name order.
        json.beginObject(info->name);
        json.member("shown", judgement.shown);
        json.member("text", judgement.text);
        json.endObject();
    }
    json.endObject();
    json.endObject();
    return json.take();
}

// An object with only "error" and "file", in name order and with the same layout as a report, so
// both can stand in one batch output.
QByteArray jsonError(const QString& file, const QString& error, JsonLayout layout)
{
    JsonText json(layout.indented, layout.level);
    json.beginObject();
    json.member("error", error.toStdString());
    json.member("file", file.toStdString());
    json.endObject();
    return json.take();
}

QStringList csvColumns()
{
    QStringList columns{QStringLiteral("file"), QStringLiteral("step"), QStringLiteral("status")};
    for (const FieldInfo& info : resultFieldInfos())
        columns += QString::fromUtf8(info.name);
    // Two columns per judgement: its text, then its name with "Shown" appended.
    for (const JudgementInfo& info : judgementInfos())
        columns +=
            {QString::fromUtf8(info.name), QString::fromUtf8(info.name) + QStringLiteral("Shown")};
    columns += QStringLiteral("error");
    return columns;
}

// Only the result fields are written, not the inputs, in the order of csvColumns.
QStringList csvCells(const QString& file, const WalkResult& walk)
{
    QStringList cells{file, QString::fromUtf8(stepName(walk.step)),
                      QString::fromUtf8(statusName(walk.status))};
    for (const FieldInfo& info : resultFieldInfos())
        cells += QString::fromUtf8(walk.record.*info.field);
    for (const JudgementInfo& info : judgementInfos()) {
        const JudgementLabel& judgement = walk.record.*info.field;
        cells += {QString::fromUtf8(judgement.text),
                  judgement.shown ? QStringLiteral("true") : QStringLiteral("false")};
    }
    // The error column stays empty for a design that was walked, so each row has as many cells as
    // csvColumns has names.
    cells += QString();
    return cells;
}

} // namespace flange
