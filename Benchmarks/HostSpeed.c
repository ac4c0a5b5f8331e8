/* How fast the host is right now, for a benchmark run on a shared machine to
   say which spell it met: two fixed loops on the processor it runs on and
   the share of that processor's time the host took meanwhile.
     processor  400 million xorshift steps in registers: slow when the
                host's other guests take the processor
     memory     5 million dependent reads at random over 256 MB: slow when
                they take the memory's and caches' bandwidth, which the
                processor's loop never sees
   Prints one line: "processor N: loop L ms, memory M ms, host took S %".
   Built at -O2 whatever the build, so that its figures compare across runs. */
#define _GNU_SOURCE
#include <sched.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double nowMilliseconds(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6;
}

static volatile uint64_t loopsResult;

static uint64_t xorshift(uint64_t x) {
  x ^= x << 13;
  x ^= x >> 7;
  x ^= x << 17;
  return x;
}

/* The processor's times in /proc/stat (clock ticks): all of them, and those
   the host took (steal). False when it cannot be read. */
static int processorTicks(int processor, unsigned long long* all, unsigned long long* stolen) {
  FILE* stat = fopen("/proc/stat", "r");
  if (!stat) return 0;
  char name[32];
  snprintf(name, sizeof name, "cpu%d ", processor);
  char line[512];
  int found = 0;
  while (!found && fgets(line, sizeof line, stat)) {
    if (strncmp(line, name, strlen(name)) != 0) continue;
    unsigned long long field[8] = {0};
    if (sscanf(line + strlen(name), "%llu %llu %llu %llu %llu %llu %llu %llu", &field[0], &field[1],
               &field[2], &field[3], &field[4], &field[5], &field[6], &field[7]) == 8) {
      *all = 0;
      for (int i = 0; i < 8; ++i) *all += field[i];
      *stolen = field[7];
      found = 1;
    }
  }
  fclose(stat);
  return found;
}

int main(void) {
  const size_t words = (256u << 20) / sizeof(uint64_t);
  uint64_t* memory = malloc(words * sizeof(uint64_t));
  if (!memory) {
    fprintf(stderr, "host-speed: no room for the memory loop's 256 MB\n");
    return 1;
  }
  for (size_t i = 0; i < words; ++i) memory[i] = i * 2654435761u;

  const int processor = sched_getcpu();
  unsigned long long allBefore = 0, stolenBefore = 0, allAfter = 0, stolenAfter = 0;
  const int ticked = processorTicks(processor, &allBefore, &stolenBefore);

  double start = nowMilliseconds();
  uint64_t x = 88172645463325252ull;
  for (long i = 0; i < 400000000L; ++i) x = xorshift(x);
  const double loop = nowMilliseconds() - start;

  start = nowMilliseconds();
  uint64_t y = 88172645463325252ull, sum = 0;
  for (long i = 0; i < 5000000L; ++i) {
    y = xorshift(y);
    sum += memory[(y ^ sum) % words];
  }
  const double memoryLoop = nowMilliseconds() - start;
  free(memory);

  printf("processor %d: loop %.0f ms, memory %.0f ms", processor, loop, memoryLoop);
  if (ticked && processorTicks(processor, &allAfter, &stolenAfter) && allAfter > allBefore) {
    printf(", host took %.0f %%",
           100.0 * (double)(stolenAfter - stolenBefore) / (double)(allAfter - allBefore));
  }
  printf("\n");
  /* The loops' results, so that neither is optimised away. */
  loopsResult = x ^ sum;
  return 0;
}
