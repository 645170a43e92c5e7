/*
 * Turns the checker's command-line arguments into CheckOptions and writes its usage, help and
 * version texts. Parser makes one pass over the arguments, sorting each into a design file, a
 * value option or a flag, and checks how the options combine only once all are read. Only the
 * first error found is kept, and parsing carries on after it, so every later option is still
 * recorded. The help is one template whose %1 to %12 markers are filled from the α0 allowance, the
 * chart's Ly/Lx limits, the step captions and headings and the hint kinds, so it follows their
 * definitions.
 */
#include "cli/check_arguments.h"

#include "calc/alpha0_chart.h"
#include "calc/hints.h"
#include "calc/number_text.h"
#include "cli/design_source.h"
#include "cli/shown_text.h"
#include "flow/step_texts.h"

#include <iterator>

namespace flange {

namespace {

// One entry for each output format's option word. formatOf compares with ==, so "--json" never
// matches "--jsonl".
struct FormatOption {
    const char* name;
    OutputFormat format;
};
constexpr FormatOption formatOptions[] = {{"--json", OutputFormat::Json},
                                          {"--jsonl", OutputFormat::JsonLines},
                                          {"--csv", OutputFormat::Csv}};

// An option that takes a value, as "--pdf X" or "--pdf=X".
struct ValueOption {
    const char* name;
    // The member of CheckOptions that receives the value, so takeValue stores every value option
    // through one assignment.
    std::optional<QByteArray> CheckOptions::*target;
    const char* what; // what the value names, for the message when it is missing
};
// valueOption accepts an exact name, or the name followed by '='. So "--pdf-dir" never matches the
// "--pdf" entry: its sixth character is '-'.
constexpr ValueOption valueOptions[] = {
    {"--pdf", &CheckOptions::pdfPath, "出力する PDF ファイル名"},
    {"--pdf-dir", &CheckOptions::pdfDir, "計算書を書き出すフォルダー名"},
};

class Parser {
public:
    ParsedCheckArguments parse(const QByteArrayList& arguments)
    {
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QByteArray& argument = arguments[i];
            // Once "--" has been seen, every argument is a file. "-" is tested before the '-'
            // prefix, so it names standard input rather than an unknown option; "-h" still reaches
            // takeFlag.
            if (onlyFilesFollow_ || argument == standardInputName || !argument.startsWith('-'))
                addFile(argument);
            else if (argument == "--")
                onlyFilesFollow_ = true;
            else if (const ValueOption* option = valueOption(argument))
                takeValue(*option, argument, arguments, i);
            else
                takeFlag(argument);
        }
        // The combination checks run only after the loop, so an error in a single argument always
        // wins over them.
        checkCombination();
        return std::move(parsed_);
    }

private:
    void fail(const QString& error)
    {
        // Only the first error is kept. For example, "--bogus" with no design files reports the
        // unknown option, not the missing files.
        if (parsed_.error.isEmpty())
            parsed_.error = error;
    }

    void addFile(const QByteArray& file)
    {
        // A second "-" is still appended after the error. Any other name may appear more than
        // once.
        if (file == standardInputName && parsed_.options.files.contains(file))
            fail(QStringLiteral("標準入力（-）は1回だけ指定できます。"));
        parsed_.options.files.append(file);
    }

    static const ValueOption* valueOption(const QByteArray& argument)
    {
        for (const ValueOption& option : valueOptions) {
            const QByteArrayView name(option.name);
            // If the argument starts with the name but is not equal to it, it is longer than the
            // name, so at(name.size()) stays in range.
            if (argument == name || (argument.startsWith(name) && argument.at(name.size()) == '='))
                return &option;
        }
        return nullptr;
    }

    void takeValue(const ValueOption& option, const QByteArray& argument,
                   const QByteArrayList& arguments, qsizetype& i)
    {
        const QByteArrayView name(option.name);
        std::optional<QByteArray> value;
        // An argument longer than the name is the "=" form: "--pdf=a.pdf" gives "a.pdf", and
        // "--pdf=" gives an empty value, rejected below. Otherwise the next argument is taken
        // whatever it looks like, so "--pdf --json" stores "--json" as the path. i moves past that
        // argument so the loop does not read it again.
        if (argument.size() > name.size())
            value = argument.mid(name.size() + 1);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        // A missing value (the option is the last argument) and an empty value give the same
        // message, and the target keeps what it had.
        if (!value || value->isEmpty()) {
            fail(QStringLiteral("%1 のあとに%2を指定してください。")
                     .arg(QString::fromLatin1(name), QString::fromUtf8(option.what)));
            return;
        }
        // A repeated value option overwrites the earlier value without an error.
        parsed_.options.*option.target = *value;
    }

    void takeFlag(const QByteArray& argument)
    {
        CheckOptions& options = parsed_.options;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--strict") {
            options.strict = true;
        } else if (argument == "--suggest") {
            options.suggest = true;
        } else if (const auto format = formatOf(argument)) {
            // The same format given twice is accepted. Two different formats fail, although the
            // later one is still stored.
            if (formatGiven_ && options.format != *format)
                fail(QStringLiteral("--json、--jsonl、--csv はどれか1つだけ指定してください。"));
            options.format = *format;
            formatGiven_ = true;
        } else {
            fail(QStringLiteral("知らないオプション「%1」です。").arg(shownFileName(argument)));
        }
    }

    static std::optional<OutputFormat> formatOf(const QByteArray& argument)
    {
        for (const FormatOption& option : formatOptions)
            if (argument == option.name)
                return option.format;
        return std::nullopt;
    }

    void checkCombination()
    {
        const CheckOptions& options = parsed_.options;
        // These run in order, and fail keeps the first, so a conflict between the two PDF options
        // is reported before --pdf with several files, and the missing-files check comes last. "-"
        // counts as one file here.
        if (options.pdfPath && options.pdfDir)
            fail(QStringLiteral("--pdf と --pdf-dir は一緒に指定できません。"));
        if (options.pdfPath && options.files.size() > 1)
            fail(QStringLiteral("--pdf は設計ファイルが1つのときだけ使えます。"
                                "いくつものファイルには --pdf-dir を使ってください。"));
        if (options.suggest && options.format == OutputFormat::Csv)
            fail(QStringLiteral("--suggest は --csv と一緒に指定できません。"));
        if (options.files.isEmpty())
            fail(QStringLiteral("設計ファイルを指定してください。"));
    }

    // parsed_ collects the options and the first error. onlyFilesFollow_ is set by "--".
    // formatGiven_ tells an explicit format option apart from the default already held in options.
    ParsedCheckArguments parsed_;
    bool onlyFilesFollow_ = false;
    bool formatGiven_ = false;
};

} // namespace

ParsedCheckArguments parseCheckArguments(const QByteArrayList& arguments)
{
    // A fresh Parser for each call, so its flags never carry over from one parse to the next.
    return Parser().parse(arguments);
}

QString checkCommandVersion()
{
    // FLANGECHECK_VERSION must expand to a string literal, since it is joined to the surrounding
    // literals at compile time.
    return QStringLiteral("flangecheck-cli " FLANGECHECK_VERSION "\n");
}

namespace {

// The command line in brief, one group of options a piece; --help breaks it after the second.
constexpr const char* synopsis[] = {"[--json | --jsonl | --csv]",
                                    "[--pdf 出力.pdf | --pdf-dir フォルダー]", "[--strict]",
                                    "[--suggest]", "設計ファイル.sou ..."};
// Index of the group that opens the second line of the two-line form: "[--strict]".
constexpr std::size_t synopsisFirstLine = 2;

QString synopsisText(bool twoLines)
{
    QString text = QStringLiteral("使い方: flangecheck-cli");
    for (std::size_t i = 0; i < std::size(synopsis); ++i) {
        // The continuation indent is 23 spaces. That is the terminal width of "使い方:
        // flangecheck-cli" when each of its three CJK characters takes two columns (6 + 1 + 1 +
        // 15), so the groups on the second line start under the first group.
        const bool lineBreak = twoLines && i == synopsisFirstLine;
        text += lineBreak ? QStringLiteral("\n                       ") : QString();
        text += u' ' + QString::fromUtf8(synopsis[i]);
    }
    return text;
}

// The hint kinds as the JSON names them, "a" | "b" | ..., broken before a "|" where a line would
// pass the help's width.
QString hintKindList(qsizetype indent)
{
    constexpr qsizetype width = 96;
    QString text;
    qsizetype column = indent;
    for (const HintKind kind : allHintKinds) {
        const QString name = u'"' + QString::fromUtf8(hintKindName(kind)) + u'"';
        if (!text.isEmpty()) {
            // column counts characters from the start of the line. Each name after the first needs
            // " | " (3 characters) before it. When that would pass column 96, the line breaks and
            // gets indent - 2 spaces plus "| ", so the name again starts at column indent. For
            // example, at indent 34 a first name of 20 characters, quotes included, ends at column
            // 54.
            if (column + 3 + name.size() > width) {
                text += u'\n' + QString(indent - 2, u' ');
                column = indent - 2;
            } else {
                text += u' ';
                ++column;
            }
            text += QStringLiteral("| ");
            column += 2;
        }
        text += name;
        column += name.size();
    }
    return text;
}

// Converts using the view's size, so a string_view without a terminating NUL is read correctly.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString numberText(double value, NumberPattern pattern)
{
    // The help quotes alpha0Allowance and the chart's Ly/Lx limits as roundToPattern renders them
    // in the given pattern.
    return QString::fromStdString(roundToPattern(value, pattern)->text);
}

} // namespace

// The one-line synopsis, without the break, followed by a pointer to --help.
QString checkCommandUsage() { return synopsisText(false) + QStringLiteral("（詳しくは --help）"); }

// The help is laid out as it appears on a terminal, one source line per output line.
// clang-format off
QString checkCommandHelp()
{
    // The first arg call fills %1 to %9 and the second fills %10 to %12. QString::arg replaces the
    // lowest-numbered markers still left, so the arguments must follow the marker numbers.
    return synopsisText(true) + QStringLiteral(
        "\n"
        "\n"
        "鋼管仕口ファイル（.sou）を引数の順に開き、画面で「%4」と「%5」を順に押したときと\n"
        "同じように計算を進めます。ファイルを開いた直後と同じく、結果はすべて空、判定は表示なしから\n"
        "始めます。- は標準入力から設計を1つ読みます。読めないファイルは理由を標準エラーに出力し、\n"
        "残りのファイルはそのまま調べます。\n"
        "\n"
        "  %6 → %7 → %8\n"
        "  → %9 → %10\n"
        "\n"
        "各段階で計算し、その段階の「%5」が有効になったときだけ次の段階へ進みます。\n"
        "必要な入力が空の段階（「%11」）、判定がＮＧで「%5」が\n"
        "無効のままの段階、またはＤ.溶接の計算のあとで止まります。\n"
        "\n"
        "出力（標準出力、UTF-8）:\n"
        "  指定なし    設計ごとに、ファイル名の見出しのあと入力・結果・判定を1行ずつ（見出し、値、\n"
        "              単位）出力し、注意があれば「［注意］」に1件ずつ、最後に結論（注意の件数を\n"
        "              添えて）を出力します。\n"
        "              制御文字は \\x1B、\\u009B の形で表します。\n"
        "  --json      設計ごとに次の形の JSON を出力します。ファイルが1つならそのオブジェクトを、\n"
        "              いくつもあればその配列を出力します。\n"
        "                {\"file\": ファイル名,\n"
        "                 \"step\": \"A\" | \"B-shape\" | \"B-thickness\" | \"C\" | \"D\",\n"
        "                 \"status\": \"ok\" | \"ng\" | \"missing-input\",\n"
        "                 \"fields\": {入力17項目と結果16項目の文字列、boltSize から weldRatio まで},\n"
        "                 \"verdicts\": {\"boltVerdict\": {\"text\": 判定の文字列, \"shown\": true | false},\n"
        "                              \"thicknessVerdict\": ..., \"ribVerdict\": ..., \"weldVerdict\": ...},\n"
        "                 \"hints\": [{\"kind\": %12,\n"
        "                            \"fields\": [関係する項目名], \"message\": 注意の文,\n"
        "                            \"chart\": 図－２の α0（alpha0-below-chart のみ）}, ...]}\n"
        "              step は止まった段階です。status が \"ok\" になるのは、Ｄ.溶接まで計算し\n"
        "              4つの判定がすべてＯＫのときだけです。読めないファイルは\n"
        "                {\"file\": ファイル名, \"error\": 理由}\n"
        "              です。標準入力の設計のファイル名は \"-\" です。\n"
        "  --jsonl     同じオブジェクトを、設計ごとに1行ずつ出力します。\n"
        "  --csv       設計ごとに1行の CSV を、BOM 付き UTF-8 で出力します（表計算ソフトで開けます）。\n"
        "              列: file, step, status, 結果16項目（boltTension から weldRatio まで）,\n"
        "              判定4つの文字列と表示（boltVerdict, boltVerdictShown, ...）, error\n"
        "              読めないファイルの行は file と error だけです。\n"
        "\n"
        "オプション:\n"
        "  --pdf 出力.pdf\n"
        "              計算のあと、その時点の設計データで計算書（A4 縦 2 ページ）を PDF に\n"
        "              書き出します。印刷と同じ描き方です。設計ファイルが1つのときだけ使えます。\n"
        "              設計ファイル自身や、ファイルでないもの（フォルダー、FIFO など）には\n"
        "              書き出しません。\n"
        "  --pdf-dir フォルダー\n"
        "              設計ごとに計算書をフォルダー/名前.pdf に書き出します（名前は設計ファイル名から\n"
        "              拡張子を除いたもの、標準入力の設計は stdin）。同じ名前が重なると名前-2.pdf、\n"
        "              名前-3.pdf …とします。この実行の設計ファイルには書き出しません。\n"
        "  --strict    判定がすべてＯＫでも注意があれば、終了コード 4 で終わります。\n"
        "  --suggest   ＮＧで止まった段階について、入力を1つだけ変えてＯＫになる最小の値（修正案）を、\n"
        "              同じ計算を設計の写しでやり直して確かめたうえで出力します。ボルト本数と\n"
        "              ボルト列直径の案は Ly/Lx が変わるので、α0 も新しい Ly/Lx で図－２から読み直します。\n"
        "              今の値の3倍までで見つからなければ「この入力だけでは ＯＫ になりません」とします。\n"
        "              α0 が図－２より小さいときは、図－２の α0 での t と判定も出力します。\n"
        "              一覧では「［修正案］」に1件ずつ、JSON では \"suggestions\": [{\"step\", \"field\",\n"
        "              \"from\", \"to\", \"results\", \"judgement\", \"kind\", \"message\"}, ...] です。\n"
        "              --csv とは一緒に使えません。判定と終了コードは変わりません。\n"
        "  -h, --help  この説明を出力します。\n"
        "  --version   プログラム名と版を出力します。\n"
        "  --          これより後ろは、- で始まっていてもファイル名とみなします。\n"
        "\n"
        "終了コード（すべての設計を通して）:\n"
        "  2                 引数の誤り、読めない設計ファイル、または書き出せない計算書がある\n"
        "                    （理由を標準エラーに出力）\n"
        "  3  missing-input  そうでなく、必要な入力が空の段階で止まった設計がある\n"
        "  1  ng             そうでなく、ＮＧの判定で止まった、またはＤ.溶接の計算でＮＧの判定が\n"
        "                    ある設計がある\n"
        "  4                 --strict のとき、そうでなく、注意のある設計がある\n"
        "  0  ok             すべての設計がＤ.溶接まで計算し、すべての判定がＯＫ\n"
        "\n"
        "注意（判定には影響しません）: 図－２で読める α0 より %1 を超えて小さい α0、\n"
        "図－２の範囲（Ly/Lx %2～%3）の外の Ly/Lx、数値として読めない入力、\n"
        "組み立てられない形状（ボルト孔が管やフランジの縁にかかる、孔が重なる など）。\n")
        .arg(numberText(alpha0Allowance, NumberPattern::ThreeDecimals),
             numberText(chartRatioMin, NumberPattern::OneDecimal),
             numberText(chartRatioMax, NumberPattern::OneDecimal), text(calculateCaption),
             text(nextCaption), text(stepHeading(Step::A)), text(stepHeading(Step::BShape)),
             text(stepHeading(Step::BThickness)), text(stepHeading(Step::C)))
        .arg(text(stepHeading(Step::D)), text(missingInputText), hintKindList(34));
}
// clang-format on

} // namespace flange
