#pragma once

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/Operation.h"

// The base of operations whose work goes on after main() has returned (for
// example while a publisher delivers). The operation stays on its queue,
// counted as executing, until it calls finish(). Its two state flags live
// behind a private concurrent lock queue (parallel reads, barrier writes);
// every write announces "isExecuting" / "isFinished" through key-value
// notifications, also when the value does not change.
class AsyncOperation : public Operation {
 public:
  AsyncOperation();

  bool isAsynchronous() const override { return true; }
  bool isExecuting() const override;
  bool isFinished() const override;

  // Finishes at once when cancelled (main() does not run); otherwise marks
  // the operation executing and calls main().
  void start() override;
  // Every subclass replaces it; the base stops the program.
  void main() override;
  // Ends the work: not executing, then finished. Callable from any thread,
  // any number of times (each call announces both changes again).
  virtual void finish();

 protected:
  void setExecuting(bool executing);
  void setFinished(bool finished);

 private:
  DispatchQueue lockQueue_;
  bool isExecuting_ = false;
  bool isFinished_ = false;
};
