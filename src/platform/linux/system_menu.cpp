#include "platform/system_menu.h"

// The window menu belongs to the window manager, which takes no entries from programs.
struct TMenuSysteme::TSysteme
{
};

TMenuSysteme::TMenuSysteme(quintptr, QObject* parent) : QObject(parent) {}

TMenuSysteme::~TMenuSysteme() = default;

void TMenuSysteme::DefinirLienSite(const QString&) {}
