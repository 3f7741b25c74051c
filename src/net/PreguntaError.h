#pragma once

// The requests of the question factory. Senders set its members by name; of an answer only the envelope is read.

#include "net/BaseBean.h"

namespace kwizendor {

class PreguntaError : public BaseBean {};

} // namespace kwizendor
