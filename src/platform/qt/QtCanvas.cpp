#include "platform/qt/QtCanvas.h"
