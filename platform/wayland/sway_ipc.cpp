#include "platform/wayland/sway_ipc.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

namespace pz::wayland {

namespace {

constexpr char MAGIC[] = "i3-ipc";
constexpr size_t MAGIC_SIZE = 6;
constexpr uint32_t RUN_COMMAND = 0;
constexpr uint32_t GET_TREE = 4;
// sway answers at once; a compositor that does not is treated as gone.
constexpr int REPLY_TIMEOUT_MS = 2000;

using json = nlohmann::json;

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool ReadAll(int fd, char* data, size_t size) {
    while (size > 0) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, REPLY_TIMEOUT_MS) <= 0) return false;
        ssize_t n = read(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

Rect RectOf(const json& r) {
    const int32_t x = r.value("x", 0), y = r.value("y", 0);
    return Rect{x, y, x + r.value("width", 0), y + r.value("height", 0)};
}

bool IsView(const json& node) {
    // A container that holds a client: a native one has a pid and app_id, an X11 one a window.
    return node.contains("pid") && (node.contains("app_id") || node.contains("window"));
}

WindowEntry EntryOf(const json& node, const std::string& output, bool scratch) {
    WindowEntry e;
    e.id = node.value("id", uint64_t(0));
    if (node.contains("name") && node["name"].is_string()) e.title = node["name"].get<std::string>();
    if (node.contains("app_id") && node["app_id"].is_string()) e.appId = node["app_id"].get<std::string>();
    e.xwayland = node.value("shell", std::string()) == "xwayland";
    if (e.xwayland && node.contains("window_properties")) {
        const json& props = node["window_properties"];
        if (props.contains("class") && props["class"].is_string()) e.appId = props["class"].get<std::string>();
        const std::string type = props.value("window_type", std::string("normal"));
        e.normal = type == "normal" || type == "dialog" || type == "unknown";
    }
    e.hasRect = true;
    e.outer = RectOf(node.value("rect", json::object()));
    const Rect inner = RectOf(node.value("window_rect", json::object()));
    e.content = Rect{e.outer.left + inner.left, e.outer.top + inner.top, e.outer.left + inner.right,
                     e.outer.top + inner.bottom};
    e.output = output;
    e.visible = node.value("visible", false);
    e.focused = node.value("focused", false);
    // The scratchpad is sway's stand-in for minimised windows.
    e.minimised = scratch;
    return e;
}

struct Walk {
    WindowList floating, tiled, hidden;

    void Node(const json& node, const std::string& output, bool scratch, bool floatingBranch) {
        if (IsView(node)) {
            WindowEntry e = EntryOf(node, output, scratch);
            (e.visible ? (floatingBranch ? floating : tiled) : hidden).push_back(std::move(e));
        }
        const std::string type = node.value("type", std::string());
        const std::string name = node.value("name", std::string());
        std::string out = type == "output" ? name : output;
        bool scratchpad = scratch || (type == "workspace" && name == "__i3_scratch");
        if (node.contains("nodes")) {
            for (const json& child : node["nodes"]) Node(child, out, scratchpad, floatingBranch);
        }
        if (node.contains("floating_nodes")) {
            const json& list = node["floating_nodes"];
            // Drawn in list order: the last one is on top.
            for (auto it = list.rbegin(); it != list.rend(); ++it) Node(*it, out, scratchpad, true);
        }
    }
};

}  // namespace

WindowList ParseSwayTree(const std::string& text) {
    json tree = json::parse(text, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) return {};
    Walk walk;
    try {
        walk.Node(tree, "", false, false);
    } catch (const json::exception&) {
        return {};  // a field of an unexpected type: not a tree this code knows
    }
    WindowList all = std::move(walk.floating);
    all.insert(all.end(), walk.tiled.begin(), walk.tiled.end());
    all.insert(all.end(), walk.hidden.begin(), walk.hidden.end());
    return all;
}

SwayIpc::SwayIpc(std::string socketPath) : path_(std::move(socketPath)) {
    if (path_.empty()) {
        const char* env = std::getenv("SWAYSOCK");
        if (env) path_ = env;
    }
}

SwayIpc::~SwayIpc() {
    if (fd_ >= 0) close(fd_);
}

bool SwayIpc::Connect() {
    if (fd_ >= 0) return true;
    sockaddr_un addr{};
    if (path_.empty() || path_.size() >= sizeof addr.sun_path) return false;
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path_.c_str(), path_.size() + 1);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd_);
        fd_ = -1;
        return false;
    }
    return true;
}

std::optional<std::string> SwayIpc::Request(uint32_t type, const std::string& payload) {
    // One retry on a fresh connection: sway may have been restarted since the last request.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!Connect()) return std::nullopt;
        char header[MAGIC_SIZE + 8];
        std::memcpy(header, MAGIC, MAGIC_SIZE);
        const uint32_t length = uint32_t(payload.size());
        std::memcpy(header + MAGIC_SIZE, &length, 4);
        std::memcpy(header + MAGIC_SIZE + 4, &type, 4);
        char reply[MAGIC_SIZE + 8];
        if (WriteAll(fd_, header, sizeof header) && WriteAll(fd_, payload.data(), payload.size()) &&
            ReadAll(fd_, reply, sizeof reply) && std::memcmp(reply, MAGIC, MAGIC_SIZE) == 0) {
            uint32_t size = 0;
            std::memcpy(&size, reply + MAGIC_SIZE, 4);
            std::string body(size, '\0');
            if (ReadAll(fd_, body.data(), size)) return body;
        }
        close(fd_);
        fd_ = -1;
    }
    return std::nullopt;
}

std::optional<WindowList> SwayIpc::Windows() {
    auto reply = Request(GET_TREE, "");
    if (!reply) return std::nullopt;
    return ParseSwayTree(*reply);
}

bool SwayIpc::Command(uint64_t id, const std::string& command) {
    auto reply = Request(RUN_COMMAND, "[con_id=" + std::to_string(id) + "] " + command);
    if (!reply) return false;
    json result = json::parse(*reply, nullptr, false);
    return result.is_array() && !result.empty() && result[0].value("success", false);
}

}  // namespace pz::wayland
