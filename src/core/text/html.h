#pragma once

#include <QStringList>

/// Drops the tags, keeps a lone "<", and shrinks every run of spaces to one.
QString RetirerBalises(QStringView texte);

/// The trimmed, non-empty texts that lie outside the tags.
QStringList ExtraireTextesEntreBalises(QStringView texte);

/// Decodes the Latin-1 entities, the decimal and hexadecimal references of characters (those of C1 controls as
/// browsers read them), and &quot; &gt; &lt; &amp;.
QString DecoderEntitesHTML(QStringView texte);
