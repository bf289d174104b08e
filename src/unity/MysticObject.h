#pragma once

// Gives T (which derives from MysticObject<T>) one instance for the whole process, made at first use.
template <class T>
class MysticObject {
public:
    static T& getInstance() {
        static T instance;
        return instance;
    }

    virtual ~MysticObject() {}
    MysticObject(const MysticObject&) = delete;
    MysticObject& operator=(const MysticObject&) = delete;

protected:
    MysticObject() = default;
};
