// The end-to-end tests' simulator harness, built once into every window test that talks to the
// simulator.
#include "e2e/support/sim_process.cpp"
