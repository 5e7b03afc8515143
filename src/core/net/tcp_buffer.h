#pragma once

#include <atomic>
#include <span>

#include "engine/network/tcp_stream.h"

namespace brisel {

/// Reads whole blocks from a stream and writes one block at a time. Completions run on the stream's thread.
class CTcpBuffer {
public:
    using Result = engine::TcpStream::Result;
    using Completion = engine::TcpStream::Completion;

    /// The stream must be closed before this buffer goes. `timeout` is in milliseconds.
    CTcpBuffer(engine::TcpStream& stream, int timeout);

    /// `callback` comes for each piece that arrives, and hands its result to `endRead`.
    void beginRead(int size, Completion callback);
    /// True once all the bytes are there; otherwise the rest is being read, or the buffer has closed.
    bool endRead(const Result& result);
    bool write(engine::Bytes buffer);
    void close();

    /// The bytes read so far.
    engine::ByteView buffer() const { return std::span(m_buffer).first(m_offset); }
    engine::TcpStream& stream() const { return m_stream; }
    bool isWrite() const { return m_isWrite; }
    bool isClose() const { return m_isClose; }

private:
    void readRest();
    void onEndWrite(const Result& result);
    void fail(const std::string& reason);

    engine::Bytes m_buffer;
    size_t m_offset = 0;
    size_t m_size = 0;
    engine::TcpStream& m_stream;
    Completion m_callback;
    std::atomic<bool> m_isWrite = false;
    std::atomic<bool> m_isClose = false;
};

}  // namespace brisel
