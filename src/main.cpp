// Process entry: the command line changes nothing; everything happens in run().
#include "app.h"

int main() { korvanta::app::run(); }
