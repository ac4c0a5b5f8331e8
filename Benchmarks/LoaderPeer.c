/* The cold start's peer: a program that loads the app's shared libraries
   (Benchmarks/LinkLoaderPeer.cmake links it against each library the app
   names and each it loads when first used) and ends at once, so that its
   start is the kernel's and the dynamic loader's share of the app's. */
int main(void) {
  return 0;
}
