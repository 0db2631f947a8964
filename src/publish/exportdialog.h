#pragma once

// The export dialog's entry that start-up calls: it loads the dialog without
// showing it and fills its two server profiles from the editor profile's
// section "ftp" followed by the profile number. The dialog itself is not
// built yet, so for now there is nothing to fill.
void Set_FTP();
