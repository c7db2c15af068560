#pragma once

// All of `Zelk::Utils`.

#include "framework/runtime/catched_exception.h"
#include "framework/utils/collections.h"
#include "framework/utils/editor.h"
#include "framework/utils/motion.h"
#include "framework/utils/random_choice.h"
#include "framework/utils/stamps.h"
#include "framework/utils/text.h"
