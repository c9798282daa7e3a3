#pragma once

#include "core/network/http.h"
#include "core/text/encoding.h"

// Takes the place of core/network/http.cpp in the one source of a program: every request gets this page.

inline QByteArray PageServie;

TIDHttp::TIDHttp(TOptionsHttp, std::stop_token) {}

TReponseHttp TIDHttp::Lire(const QString&) const
{
    return {200, PageServie};
}

QString TIDHttp::LireTexte(const QString&) const
{
    return DecoderOctets(PageServie);
}
