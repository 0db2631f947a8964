#include "publish/exportdialog.h"

void Set_FTP()
{
}
