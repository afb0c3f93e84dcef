#include "app/app.h"

int main(int argc, char** argv) {
  Options options;
  if (const auto exitCode = ParseOptions(options, argc, argv)) return *exitCode;
  // PENDING(Window): open the window and run the game in real time.
  return 0;
}
