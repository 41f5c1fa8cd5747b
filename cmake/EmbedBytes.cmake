# cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -P EmbedBytes.cmake
# Writes a C++ source that holds the bytes of INPUT as
#   extern const char SYMBOL[]; extern const std::size_t SYMBOL_size;
# in string literals of 4 KiB each, which compilers read quickly.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
set(body "")
set(chunk 8192)
set(offset 0)
while(offset LESS hexLength)
  string(SUBSTRING "${hex}" ${offset} ${chunk} part)
  string(REGEX REPLACE "(..)" "\\\\x\\1" part "${part}")
  string(APPEND body "    \"${part}\"\n")
  math(EXPR offset "${offset} + ${chunk}")
endwhile()
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT}; do not edit.\n"
  "#include <cstddef>\n"
  "extern const char ${SYMBOL}[];\n"
  "extern const std::size_t ${SYMBOL}_size;\n"
  "const char ${SYMBOL}[] =\n${body}    \"\";\n"
  "const std::size_t ${SYMBOL}_size = ${size};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
