#pragma once

// What a screen is built with, as the program makes it, in a fresh program folder: the scripted
// dialogs and screens, the connection to the folder's default database and the shared command.

#include "app/core/db_messages_box.h"
#include "app/core/services.h"
#include "db/gl_ado_cn.h"
#include "db/gl_ado_ds.h"
#include "tests/app/support/screen_test.h"
#include "tests/app/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace zlx::test {

struct ProgramServices {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    ScriptedScreens screens;
    app::DbMessagesBox messages{dialogs};
    TGlAdoCn_mod cn{messages};
    TGlAdoDs_mod ds{cn, messages};
    app::Services services{dialogs, screens, cn, ds};
};

}  // namespace zlx::test
