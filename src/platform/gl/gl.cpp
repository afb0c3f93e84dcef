/*
 * Builds the OpenGL ES objects that the drawing code uses: programs, targets to draw into, vertex
 * layouts and textures. A program compiles its two stages through Attach and then links them. The
 * functions work through the context's bindings and leave them changed: a new Target stays bound
 * as the framebuffer and a new texture as the 2D texture. Shaders and targets that the driver
 * refuses end in std::runtime_error.
 */
#include "platform/gl/gl.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace platform::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // The version has to be the very first line of the source, so the defines come after it.
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Zeroed, so that an empty log reads as an empty string; longer ones are cut to 511 characters.
  std::array<char, 512> complaint{};
  glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
  glAttachShader(program, shader);
  // OpenGL keeps a deleted shader alive while it is attached to a program, so no handle needs to
  // be kept.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("OpenGL refused a shader: {}", complaint.data()));
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : name_(glCreateProgram()) {
  Attach(name_, GL_VERTEX_SHADER, defines, vertex);
  Attach(name_, GL_FRAGMENT_SHADER, defines, fragment);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("OpenGL could not link a shader");
}

Target::Target(glm::ivec2 size, int samples, bool withDepth) {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Asking for more samples than the device has is an error: 8 wanted where 4 are possible gives
    // 4. Colour and depth must have the same count for the framebuffer to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  if (withDepth) attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("OpenGL cannot draw a picture of {}x{}", size.x, size.y));
  }
}

void SetFloatAttributes(GLuint first, std::initializer_list<int> widths, bool perInstance) {
  // Widths 4, 4, 2 make a stride of 40 bytes, with offsets 0, 16 and 32. The vertex array that is
  // bound records the layout along with the buffer.
  const auto stride = GLsizei(std::accumulate(widths.begin(), widths.end(), 0) * sizeof(float));
  std::size_t offset = 0;
  for (int width : widths) {
    glEnableVertexAttribArray(first);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    glVertexAttribPointer(first, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    // A divisor of 1 moves the attribute on once per instance, 0 once per vertex.
    glVertexAttribDivisor(first++, perInstance ? 1 : 0);
    offset += width * sizeof(float);
  }
}

Texture MakeTexture(glm::ivec2 size, const void* pixels, GLint wrap) {
  Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The default filter expects mipmaps; without them the texture would be incomplete and could not
  // be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return texture;
}

bool IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // These are the names of Mesa's software renderers.
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace platform::gl
