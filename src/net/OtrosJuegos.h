#pragma once

// The message about other games. It has no members of its own.

#include "net/BaseBean.h"

namespace kwizendor {

class OtrosJuegos : public BaseBean {};

} // namespace kwizendor
