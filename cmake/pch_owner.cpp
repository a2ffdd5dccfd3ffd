// The target that precompiles a set of common headers for the targets that
// reuse it (cmake/precompiled.cmake) needs one source of its own.
namespace cifrala {
void precompiled_headers_owner() {}
}  // namespace cifrala
