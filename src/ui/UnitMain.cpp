#include "ui/UnitMain.h"
