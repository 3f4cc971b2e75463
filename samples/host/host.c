#include <fcntl.h>
#include <qvdocx/qvdocx.h>

int main(int argc, char** argv) {
  if (argc != 3) return 64;
  QV_Parameters parameters = {.version = QV_INTERFACE_VERSION};
  parameters.options = QV_OPTION_FIELDS | QV_OPTION_HYPERLINK_FIELDS | QV_OPTION_BOOKMARK_RANGES;

  /* The slot receives the host document, and the parameters its page size, margins and colour. */
  uint64_t slot = 0;
  int result = QV_Import(NULL, open(argv[1], O_RDONLY), NULL, &slot, &parameters, 0);
  if (result != QV_OK) return result;
  QV_Block document = (QV_Block)slot;

  /* ... the user edits the document ... */

  result = QV_Export(document, open(argv[2], O_WRONLY | O_CREAT, 0666), NULL, &parameters, NULL);
  QV_FreeBlock(document); /* GlobalFree on Windows */
  return result;
}
