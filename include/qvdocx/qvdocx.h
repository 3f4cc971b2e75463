/* qvdocx: a DOCX filter for a host word processor. docs/host-guide.md explains how a host uses it. */
#ifndef QVDOCX_QVDOCX_H
#define QVDOCX_QVDOCX_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
typedef char16_t QV_Char;
extern "C" {
#else
typedef uint_least16_t QV_Char; /* one UTF-16 unit */
#endif

#ifdef _WIN32
#define QV_API
#else
#define QV_API __attribute__((visibility("default")))
#endif

#define QV_INTERFACE_VERSION 1800

/* A movable memory block: an HGLOBAL on Windows, elsewhere a handle of QV_AllocBlock. */
typedef void* QV_Block;
/* An open file: a HANDLE on Windows, elsewhere a descriptor. */
typedef intptr_t QV_File;
#define QV_NO_FILE ((QV_File)-1)

enum QV_Result {
  QV_OK = 0,
  QV_INVALID_INPUT = 1, /* not a package, no main document, or a bad host document header */
  QV_CORRUPT = 2,       /* malformed XML, or a damaged host document */
  QV_OUT_OF_MEMORY = 3,
  QV_UNREADABLE = 4, /* no input, or input that cannot be read */
  QV_UNWRITABLE = 5, /* no place for the output, or a failed write */
  QV_FAILURE = 9,
  QV_VERSION_MISMATCH = 10
};

enum QV_Option {
  QV_OPTION_TITLE = 0x80,                  /* exchange the title */
  QV_OPTION_HYPERLINK_FIELDS = 0x400,      /* HYPERLINK fields become links */
  QV_OPTION_NO_OLE_OBJECTS = 0x10000,      /* import only the picture of an embedded object */
  QV_OPTION_FIELDS = 0x80000,              /* import fields as host fields */
  QV_OPTION_CORE_PROPERTIES = 0x2000000,   /* exchange dates, creator, subject, application and keywords */
  QV_OPTION_BOOKMARK_RANGES = 0x4000000,   /* bookmarks keep their extent */
  QV_OPTION_CUSTOM_PROPERTIES = 0x8000000, /* exchange the custom properties */
  QV_OPTION_PROTECTION = 0x10000000,       /* return the document's protection */
  QV_OPTION_HOST_FORM_FIELDS =
      0x20000000 /* form fields and simple content controls become host form fields */
};

/* Values of QV_Parameters that tell the export "not given". Zeros would mean no margins and a black page. */
#define QV_MARGIN_NOT_GIVEN 0xFFFF
#define QV_NO_BACKGROUND 0x80000000u

/* The host's parameter block. The filter never touches the fields named `host`. */
#pragma pack(push, 1)
typedef struct QV_Parameters {
  uint16_t version; /* import: replaces the version in the slot */
  uint8_t host1[2];
  const QV_Char* workingLocation;
  const QV_Char* documentLocation; /* the folder against which relative links are resolved */
  uint32_t pageWidth;              /* twips; out of the import, into the export, like the five below */
  uint32_t pageHeight;
  uint16_t leftMargin;
  uint16_t topMargin;
  uint16_t rightMargin;
  uint16_t bottomMargin;
  QV_Block title;
  uint32_t background; /* 0x00BBGGRR */
  uint32_t cleared;
  uint8_t host2[142];
  uint32_t options; /* QV_Option */
  uint8_t host3[12];
  const QV_Char* documentFile; /* import: its folder is the location of last resort */
  uint8_t host4[16];
  uint32_t packageSize; /* import: of a package given by address */
  uint64_t deviceContext;
  uint8_t host5[14];
  void* window;
  uint32_t protectionFlags;
  const QV_Char* password; /* export: a password, or with flag 0x400 a permission string */
  uint8_t host6[34];
  const QV_Char* fieldNames; /* import: field keywords, each ended by a NUL, then an empty one */
  uint8_t host7[28];
  QV_Block coreProperties;
  QV_Block customProperties;
  QV_Block permissionString;
} QV_Parameters;
#pragma pack(pop)

typedef struct QV_FilterInfo {
  uint32_t size; /* in: the room there is; out: the bytes written */
  uint32_t interfaceVersion;
  uint32_t documentVersion;
  uint32_t hostValues[3]; /* these and the two bytes have their meaning in the host alone */
  uint8_t hostBytes[2];
  uint8_t zeros[30];
} QV_FilterInfo;

/* Turns a package into a host document. The package is `package`, else the rest of `file`, else the bytes at
 * `address`. `slot` brings the host's interface version and receives the document's block, which the host
 * frees. Returns a QV_Result. */
QV_API uint16_t QV_Import(QV_Block package, QV_File file, const void* address, uint64_t* slot,
                          QV_Parameters* parameters, uint64_t reserved);

/* Turns a host document into a package, which replaces the rest of `file` or, with QV_NO_FILE, goes to a new
 * block in `package`. `parameters` and `size` may be null. Returns a QV_Result. */
QV_API uint16_t QV_Export(QV_Block document, QV_File file, QV_Block* package, const QV_Parameters* parameters,
                          uint32_t* size);

QV_API void GetFilterInfo(QV_FilterInfo* info);

/* A new block with the permission string for a password, or null. */
QV_API QV_Block EncryptPassword(const QV_Char* password);

/* 1 when the password fits the permission string, else 0. */
QV_API int32_t VerifyPassword(const QV_Char* password, const QV_Char* permissionString);

#ifndef _WIN32
/* What Windows itself provides, for other systems. */

/* Blocks are zero-filled, and stay at their address until they are freed. A handle that QV_AllocBlock did not
 * make has no data and the size 0, and is not freed. */
QV_API QV_Block QV_AllocBlock(size_t size);
QV_API void* QV_BlockData(QV_Block block);
QV_API size_t QV_BlockSize(QV_Block block);
QV_API void QV_FreeBlock(QV_Block block);

/* Makes `window`, any value but null, a host window that `callback` answers for; a null callback undoes it.
 * Returns 0 when there is no memory for it. */
typedef intptr_t (*QV_WindowCallback)(void* window, uint32_t message, uintptr_t wParam, intptr_t lParam);
QV_API int32_t QV_RegisterWindow(void* window, QV_WindowCallback callback);
#endif

#ifdef __cplusplus
}
#endif

#endif
