#include "platform/qt/QtMessageDlg.h"
