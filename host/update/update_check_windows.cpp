#include "update_check.h"

namespace talvorn {

void UpdateCheck::start(int32_t*, std::u16string) {}
void UpdateCheck::stop(unsigned) {}
UpdateCheck::~UpdateCheck() = default;

}  // namespace talvorn
