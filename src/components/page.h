#pragma once

// All that a page needs; docs/pages.md shows how they go together.

#include "components/controls/fields.h"
#include "components/controls/journal_view.h"
#include "components/controls/schedule_pickers.h"
#include "components/dialogs/file_pickers.h"
#include "components/dialogs/message_box.h"
#include "components/forms/bindings.h"
#include "components/forms/controls.h"
#include "components/forms/layouts.h"
#include "components/forms/page_frame.h"
#include "components/look/look.h"
#include "components/look/tabs.h"
