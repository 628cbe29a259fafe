#include "constants/screen_size.h"
