#include "cli/shown_text.h"

#include "cli/escaped_text.h"

#include <QStringDecoder>

namespace flange {

void appendWithVisibleControls(QByteArray& out, std::string_view utf8)
{
    appendEscaped(out, utf8, Escaping::Shown);
}

QString withVisibleControls(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    appendWithVisibleControls(out, std::string_view(utf8.constData(), std::size_t(utf8.size())));
    return QString::fromUtf8(out);
}

QString shownFileName(QByteArrayView name)
{
    if (const auto exact = exactFileName(name))
        return withVisibleControls(*exact);
    // Another encoding (code page 932, as often as not): every byte past ASCII written out, even
    // where a few of them would pass for UTF-8, each byte being taken alone.
    QByteArray out;
    for (const char& byte : name)
        appendWithVisibleControls(out, std::string_view(&byte, 1));
    return QString::fromLatin1(out);
}

std::optional<QString> exactFileName(QByteArrayView name)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(name);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace flange
