/*
 * Runs the Soak tests once per share, numbered 0 to 7.
 */
#include "soak/soak.h"

namespace brisel::test {

INSTANTIATE_TEST_SUITE_P(Share, Soak, testing::Range(0, SOAK_SHARES));

}  // namespace brisel::test
