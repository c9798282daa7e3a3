// Prints the text of each question with a Retry button that a program of the machine shows, one a line, in UTF-8:
// what a test can read of a message box that waits for an answer. With "retry" or "cancel", then answers each so.

#include <iostream>
#include <string>

#include <windows.h>

namespace {

std::string Utf8(const std::wstring& texte)
{
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, texte.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texte.c_str(), -1, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

std::wstring TexteDe(HWND fenetre)
{
    std::wstring texte(GetWindowTextLengthW(fenetre) + 1, L'\0');
    texte.resize(GetWindowTextW(fenetre, texte.data(), static_cast<int>(texte.size())));
    return texte;
}

BOOL CALLBACK LireEtiquette(HWND enfant, LPARAM question)
{
    wchar_t classe[8]{};
    GetClassNameW(enfant, classe, 8);
    std::wstring& texte = *reinterpret_cast<std::wstring*>(question);
    // The icon is a static control too, without text.
    if (_wcsicmp(classe, L"Static") == 0 && TexteDe(enfant).size() > texte.size()) texte = TexteDe(enfant);
    return TRUE;
}

BOOL CALLBACK LireQuestion(HWND fenetre, LPARAM reponse)
{
    if (!IsWindowVisible(fenetre) || !GetDlgItem(fenetre, IDRETRY)) return TRUE;
    std::wstring question;
    EnumChildWindows(fenetre, LireEtiquette, reinterpret_cast<LPARAM>(&question));
    std::wstring ligne;
    for (const wchar_t caractere : question)
        if (caractere != L'\r') ligne += caractere == L'\n' ? L' ' : caractere;
    std::cout << Utf8(ligne) << '\n';
    if (reponse != 0) PostMessageW(fenetre, WM_COMMAND, static_cast<WPARAM>(reponse), 0);
    return TRUE;
}

} // namespace

int main(int nombre, char** arguments)
{
    const std::string reponse = nombre > 1 ? arguments[1] : "";
    EnumWindows(LireQuestion, reponse == "retry" ? IDRETRY : reponse == "cancel" ? IDCANCEL : 0);
}
