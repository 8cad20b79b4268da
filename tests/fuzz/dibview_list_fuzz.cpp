// Runs the picture viewer's list reader over any bytes. Beyond not
// crashing, checks what must hold for every input: at most 200 names and
// no more than the count, each shorter than a name's buffer, and a list
// said to be read exactly when it has a name.
#include <cstdint>
#include <cstdio>
#include <string>

#include "play/dibview/dibview_list.h"
#include "tests/fuzz/fuzz_bytes.h"

using fuzzbytes::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = fuzzbytes::OpenBytes(data, size);
  if (file == nullptr) return 0;
  const DibViewList list = ReadDibViewList(file);
  std::fclose(file);
  Check(list.names.size() <= static_cast<size_t>(kDibViewMaxPictures));
  Check(list.names.size() <= static_cast<size_t>(list.count > 0 ? list.count : 0));
  for (const std::string& name : list.names) Check(name.size() < static_cast<size_t>(kDibViewNameSize));
  Check((list.status == DibViewList::Status::kRead) == !list.names.empty());
  if (list.status == DibViewList::Status::kNoTag) Check(list.count == 0);
  return 0;
}
