#pragma once

// The keys of a JSON object as the text gives them. QJsonDocument keeps only the last of two
// equal keys, so a key given twice would pass unnoticed, the first value silently lost.

#include <QByteArray>
#include <QStringList>

namespace gsm::cli {

// The keys of the outermost object of `json`, decoded (so "\u0050assword" is "Password"), in
// the order of the text, repeats included. `json` is JSON that QJsonDocument has accepted;
// for anything else the list may be short.
QStringList ObjectKeys(const QByteArray &json);

// The keys that ObjectKeys() lists more than once, each once, in the order of the text.
QStringList RepeatedKeys(const QByteArray &json);

} // namespace gsm::cli
