#pragma once

#include <QByteArray>

#include <string>

/// The decoded page of a mail that an alert script sent.
inline std::string HtmlDuCourrier(const QByteArray& courrier)
{
    const QByteArray entete = "Content-Transfer-Encoding: base64";
    const QByteArray suite = courrier.mid(courrier.indexOf(entete) + entete.size());
    return QByteArray::fromBase64(suite.left(suite.indexOf("--"))).toStdString();
}
