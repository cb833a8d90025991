#include "console/picture.h"
