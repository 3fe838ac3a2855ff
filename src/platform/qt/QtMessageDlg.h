// The MessageDlg handler that shows a real modal QMessageBox.
#pragma once
