#pragma once

#include <QStringList>

enum class EncodageURL { Utf8, Ansi };

/// Form encoding: ASCII letters and digits stay, a space becomes "+", every other byte "%XX".
QString EncoderURL(const QString& texte, EncodageURL encodage = EncodageURL::Utf8);

/// Each "%" followed by two hexadecimal digits stands for that byte of UTF-8; any other "%" stays as typed.
QString DecoderPourcents(const QString& texte);

enum class PortURL { Facultatif, Exige };

/// The address has one of the schemes (by default http, https or ftp), a well-formed host and, if written, a port
/// number.
bool URLValide(const QString& url, const QStringList& protocoles = {}, PortURL port = PortURL::Facultatif);
/// The address with each "@" of its login escaped: its host starts after the last "@" before the path, as
/// `URLValide` reads it, and a transfer reads the same login.
QString AvecLoginEchappe(const QString& url);
/// A blank scheme stands for the default ones.
bool URLValideProtocole(const QString& url, const QString& protocole, PortURL port = PortURL::Facultatif);
/// An http or https address, such as that of a web script.
bool URLWebValide(const QString& url);
